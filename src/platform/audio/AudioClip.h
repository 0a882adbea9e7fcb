#pragma once

#include <cstdint>
#include <functional>
#include <future>
#include <memory>
#include <mutex>
#include <span>
#include <string>
#include <vector>

namespace platform {

/// Sound in memory: interleaved samples, mono or stereo, at a sample rate. Shared by every source that plays it.
///
/// A long clip, such as a music track, may make its samples only when it is first played, so that the tracks that
/// nobody hears cost no memory; `Prepare` makes them beforehand on another thread, so that the first play finds them
/// ready. Such a clip gives its samples up once the sound device has its own copy, and makes them again if another
/// device asks.
class AudioClip {
public:
    /// Makes the 16-bit samples of a clip that makes its own.
    using Maker = std::function<std::vector<int16_t>()>;

    /// Samples from -1 to 1.
    AudioClip(std::string name, std::vector<float> samples, int channels, int sampleRate);
    AudioClip(std::string name, std::vector<int16_t> samples, int channels, int sampleRate);
    /// Samples that other clips may share.
    AudioClip(std::string name, std::shared_ptr<const std::vector<int16_t>> samples, int channels, int sampleRate);
    /// A clip of `frameCount` frames whose samples `make` gives when they are first needed. A maker that gives another
    /// count of samples is an error there.
    AudioClip(std::string name, size_t frameCount, int channels, int sampleRate, Maker make);
    ~AudioClip();
    AudioClip(const AudioClip&) = delete;
    AudioClip& operator=(const AudioClip&) = delete;

    const std::string& Name() const { return name; }
    int Channels() const { return channels; }
    /// Frames a second.
    int SampleRate() const { return sampleRate; }
    /// Samples of one channel.
    size_t FrameCount() const { return frameCount; }
    /// Seconds at pitch 1.
    float Length() const { return float(double(frameCount) / sampleRate); }

    /// Starts making the samples on another thread; nothing when the clip or the sound device has them, or they are
    /// being made.
    void Prepare() const;
    /// True while the samples are in main memory (always, for a clip given its samples).
    bool HasSamples() const;
    /// The 16-bit samples, made first (or waited for) if need be; empty for a clip given floats.
    std::shared_ptr<const std::vector<int16_t>> Shorts() const;
    /// The samples of a clip given floats; empty otherwise.
    std::span<const float> Floats() const { return floats; }

private:
    AudioClip(std::string name, int channels, int sampleRate, size_t sampleCount);
    /// For the sound device, once it has its copy.
    void GiveUpMadeSamples() const;

    std::string name;
    int channels;
    int sampleRate;
    size_t frameCount;
    std::vector<float> floats;  ///< One of these two holds the samples.
    mutable std::mutex making;  ///< Guards the three below, which a clip that makes its own samples changes.
    mutable std::shared_ptr<const std::vector<int16_t>> shorts;
    mutable Maker make;
    mutable std::future<std::vector<int16_t>> prepared;
    friend class AudioDevice;
    mutable uint32_t buffer = 0;        ///< The sound device's copy, made when it first plays.
    mutable uint64_t bufferDevice = 0;  ///< The device that made it.
};

}  // namespace platform
