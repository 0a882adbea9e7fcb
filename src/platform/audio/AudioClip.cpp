#include "platform/audio/AudioClip.h"

#include <stdexcept>

#include <fmt/format.h>

#include "platform/audio/detail/AudioDevice.h"

namespace platform {

AudioClip::AudioClip(std::string name, int channels, int sampleRate, size_t sampleCount)
    : name(std::move(name)), channels(channels), sampleRate(sampleRate), frameCount(0) {
    if (channels != 1 && channels != 2) {
        throw std::invalid_argument(fmt::format("clip \"{}\" has {} channels; 1 or 2 serve", this->name, channels));
    }
    if (sampleRate <= 0) throw std::invalid_argument(fmt::format("clip \"{}\" needs a sample rate", this->name));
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
    : AudioClip(std::move(name), channels, sampleRate, samples.size()) {
    shorts = std::move(samples);
}

AudioClip::~AudioClip() {
    AudioDevice::ReleaseBuffer(buffer, bufferDevice);
}

}  // namespace platform
