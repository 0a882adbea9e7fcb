#pragma once

#include <cstdint>
#include <memory>
#include <span>
#include <vector>

#include <AL/al.h>
#include <AL/alc.h>

#include "platform/audio/AudioClip.h"
#include "platform/math/Math.h"
#include "platform/scene/Ref.h"

namespace platform {

class AudioListener;
class AudioSource;

/// The sound output of the running application and the sources that sound on it. The device opens when sound first
/// plays; a source id of 0 stands for a voice that plays silently, without a device or with all sources in use.
class AudioDevice : public Object {
public:
    AudioDevice();
    ~AudioDevice() override;

    /// The device of the running application, if it has made one.
    static AudioDevice* Live() { return live; }
    /// Frees a clip's copy on the device that made it; nothing when that device is gone.
    static void ReleaseBuffer(uint32_t buffer, uint64_t deviceSerial);

    void UseLoopback(int sampleRate);
    void Render(std::span<float> interleavedStereo);
    bool HasOutput() { return Open(); }
    float Volume() const { return volume; }
    void SetVolume(float newVolume);

    /// A stopped source that holds the clip, or 0.
    uint32_t Acquire(const AudioClip& clip);
    void Release(uint32_t source);
    void Play(uint32_t source);
    void SetGain(uint32_t source, float gain);
    void SetPitch(uint32_t source, float pitch);
    void SetLooping(uint32_t source, bool looping);
    void Place(uint32_t source, bool spatial, const Vec3& position, float minDistance, float maxDistance);

    /// A source joins while it sounds, so that its voices advance and follow it.
    void Join(AudioSource& source);
    void Leave(AudioSource& source);
    void AddListener(AudioListener& listener);
    void RemoveListener(AudioListener& listener);
    void PlayAt(std::shared_ptr<const AudioClip> clip, const Vec3& position, float volume);

private:
    struct LooseVoice {
        std::shared_ptr<const AudioClip> clip;
        uint32_t source;
        double remaining;
    };

    bool Open();
    uint32_t BufferOf(const AudioClip& clip);
    void Present();
    void PlaceListener();

    static inline AudioDevice* live = nullptr;
    static inline uint64_t lastSerial = 0;

    uint64_t serial;
    ALCdevice* device = nullptr;
    ALCcontext* context = nullptr;
    bool isOpenTried = false;
    bool isLoopback = false;
    float volume = 1.f;
    std::vector<uint32_t> buffers;
    std::vector<uint32_t> freeSources;
    std::vector<AudioSource*> sources;
    std::vector<AudioListener*> listeners;  ///< The last one hears.
    std::vector<LooseVoice> looseVoices;
    bool hasGaps = false;
};

}  // namespace platform
