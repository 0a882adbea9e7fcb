/*
 * Holds a clip's samples as floats, as 16-bit values or as a maker that produces the latter on
 * demand. The public constructors lead to one private constructor that checks the format.
 * `Prepare` leaves a future that `Shorts` collects, and `GiveUpMadeSamples` drops the result once
 * the device has copied it; the mutex `making` orders these steps between threads.
 */
#include "platform/audio/AudioClip.h"

#include <stdexcept>

#include <fmt/format.h>

#include "platform/audio/detail/AudioDevice.h"

namespace platform {

AudioClip::AudioClip(std::string name, int channels, int sampleRate, size_t sampleCount)
    : name(std::move(name)), channels(channels), sampleRate(sampleRate), frameCount(0) {
    // This check comes before the modulus below, which would divide by zero for 0 channels.
    if (channels != 1 && channels != 2) {
        throw std::invalid_argument(fmt::format("clip \"{}\" has {} channels; 1 or 2 serve", this->name, channels));
    }
    if (sampleRate <= 0) throw std::invalid_argument(fmt::format("clip \"{}\" needs a sample rate", this->name));
    // Five samples in stereo leave a remainder of 1 and are refused; six give 3 frames.
    if (sampleCount % size_t(channels) != 0) {
        throw std::invalid_argument(fmt::format("clip \"{}\" ends inside a frame", this->name));
    }
    frameCount = sampleCount / size_t(channels);
}

AudioClip::AudioClip(std::string name, std::vector<float> samples, int channels, int sampleRate)
    : AudioClip(std::move(name), channels, sampleRate, samples.size()) {
    floats = std::move(samples);
}

AudioClip::AudioClip(std::string name, std::vector<int16_t> samples, int channels, int sampleRate)
    : AudioClip(std::move(name), std::make_shared<const std::vector<int16_t>>(std::move(samples)), channels,
                sampleRate) {}

AudioClip::AudioClip(std::string name, std::shared_ptr<const std::vector<int16_t>> samples, int channels,
                     int sampleRate)
    : AudioClip(std::move(name), channels, sampleRate, samples ? samples->size() : 0) {
    // A null pointer becomes an empty vector, so that `Shorts` can tell by `shorts` alone that
    // nothing needs making.
    shorts = samples ? std::move(samples) : std::make_shared<const std::vector<int16_t>>();
}

AudioClip::AudioClip(std::string name, size_t frameCount, int channels, int sampleRate, Maker make)
    : AudioClip(std::move(name), channels, sampleRate, frameCount * size_t(channels)) {
    if (!make) throw std::invalid_argument(fmt::format("clip \"{}\" has no maker for its samples", this->name));
    this->make = std::move(make);
}

AudioClip::~AudioClip() {
    // The serial goes along because the clip may outlive the device that made its buffer.
    AudioDevice::ReleaseBuffer(buffer, bufferDevice);
}

void AudioClip::Prepare() const {
    const std::scoped_lock lock(making);
    // A clip that the device holds already needs nothing made.
    if (shorts || prepared.valid() || !make || buffer != 0) return;
    // The future waits for its thread when destroyed, so a clip destroyed meanwhile blocks until
    // the maker ends.
    prepared = std::async(std::launch::async, make);
}

bool AudioClip::HasSamples() const {
    const std::scoped_lock lock(making);
    return shorts || !make;
}

std::shared_ptr<const std::vector<int16_t>> AudioClip::Shorts() const {
    static const auto kNone = std::make_shared<const std::vector<int16_t>>();
    // The lock stays held while the samples are made: a second caller waits and then finds them,
    // instead of making them twice.
    const std::scoped_lock lock(making);
    if (shorts) return shorts;
    if (!make) return kNone;
    // An error of the maker reaches the caller, and the next call tries again.
    std::vector<int16_t> made = prepared.valid() ? prepared.get() : make();
    // `frameCount` already determines the clip's length, so the maker has to match it: 1000 stereo
    // frames need 2000 samples.
    if (made.size() != frameCount * size_t(channels)) {
        throw std::logic_error(fmt::format("clip \"{}\" made {} samples for its {} frames of {} channels", name,
                                           made.size(), frameCount, channels));
    }
    shorts = std::make_shared<const std::vector<int16_t>>(std::move(made));
    return shorts;
}

void AudioClip::GiveUpMadeSamples() const {
    const std::scoped_lock lock(making);
    // Without a maker the samples could not be made again, so such a clip keeps them.
    if (make) shorts.reset();
}

}  // namespace platform
