#pragma once

#include <memory>
#include <span>

#include "platform/audio/AudioClip.h"
#include "platform/math/Math.h"

namespace platform {

/// The game's sound output as a whole. It opens the system's default sound device when sound is first played; without
/// one the game plays on silently.
class Audio {
public:
    /// Master volume from 0 to 1, applied to everything that plays.
    static float Volume();
    static void SetVolume(float volume);

    /// Plays a clip once at a world position; the sound is not tied to any object.
    static void PlayClipAtPoint(std::shared_ptr<const AudioClip> clip, const Vec3& position, float volume = 1.f);

    /// True when a device, or the loopback output, receives the mix.
    static bool HasOutput();

    /// Renders the mix into memory instead of to a device, at `sampleRate` frames a second in stereo: for recording
    /// and measuring. Call it before any sound plays.
    static void UseLoopback(int sampleRate);
    /// Renders the next `interleavedStereo.size() / 2` frames of the loopback mix.
    static void RenderLoopback(std::span<float> interleavedStereo);
};

}  // namespace platform
