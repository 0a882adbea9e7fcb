#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace platform {

/// Sound in memory: interleaved samples, mono or stereo, at a sample rate. Shared by every source that plays it.
class AudioClip {
public:
    /// Samples from -1 to 1.
    AudioClip(std::string name, std::vector<float> samples, int channels, int sampleRate);
    AudioClip(std::string name, std::vector<int16_t> samples, int channels, int sampleRate);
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

private:
    friend class AudioDevice;

    AudioClip(std::string name, int channels, int sampleRate, size_t sampleCount);

    std::string name;
    int channels;
    int sampleRate;
    size_t frameCount;
    std::vector<float> floats;  ///< One of these two holds the samples.
    std::vector<int16_t> shorts;
    mutable uint32_t buffer = 0;        ///< The sound device's copy, made when it first plays.
    mutable uint64_t bufferDevice = 0;  ///< The device that made it.
};

}  // namespace platform
