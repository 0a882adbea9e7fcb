#pragma once

#include <memory>
#include <vector>

#include "platform/audio/AudioClip.h"
#include "platform/scene/Component.h"

namespace platform {

/// Plays clips flat, the same wherever the listener is, or when spatial at its object's position. It plays in real
/// time, also while the game is held, and stops when it is disabled or deactivated. Without a sound device it plays
/// silently: `IsPlaying` still holds for the clip's length, so that the game's logic does not depend on a device.
class AudioSource final : public Component {
public:
    AudioSource();
    ~AudioSource() override;

    float minDistance = 1.f;    ///< World units within which a spatial source is at full volume.
    float maxDistance = 500.f;  ///< World units beyond which it grows no quieter.

    const std::shared_ptr<const AudioClip>& Clip() const { return clip; }
    /// Stops the clip that plays.
    void SetClip(std::shared_ptr<const AudioClip> newClip);
    /// From 0 to 1; one-shots are played at this times their own scale.
    float Volume() const { return volume; }
    void SetVolume(float newVolume);
    /// Speed and pitch together; above 0.
    float Pitch() const { return pitch; }
    void SetPitch(float newPitch);
    bool IsMuted() const { return isMuted; }
    void SetMuted(bool muted);
    bool IsLooping() const { return isLooping; }
    void SetLooping(bool looping);
    bool IsSpatial() const { return isSpatial; }
    void SetSpatial(bool spatial);

    /// Plays the clip from the start; nothing on a source that is not active and enabled, or without a clip.
    void Play();
    /// Stops the clip and the one-shots.
    void Stop();
    /// The clip plays; one-shots do not count.
    bool IsPlaying() const { return isPlaying; }
    /// Plays `extra` once over whatever else plays, at `volumeScale` times the source's volume.
    void PlayOneShot(std::shared_ptr<const AudioClip> extra, float volumeScale = 1.f);

private:
    friend class AudioDevice;

    /// One clip that sounds.
    struct Voice {
        std::shared_ptr<const AudioClip> clip;
        uint32_t source = 0;    ///< The device's source; 0 without one.
        double remaining = 0.;  ///< Seconds of the clip at pitch 1 still to play.
        float scale = 1.f;
    };

    void OnLeaveWorld() override;
    void OnMoved() override { hasMoved = true; }

    /// Advances the voices by `seconds` of real time and follows the object; false once nothing sounds.
    bool Present(float seconds);
    void StartVoice(Voice& voice, bool looping);
    void UpdateVoices() const;
    float GainOf(const Voice& voice) const;
    bool IsSounding() const { return isPlaying || !oneShots.empty(); }

    std::shared_ptr<const AudioClip> clip;
    Voice main;
    std::vector<Voice> oneShots;
    float volume = 1.f;
    float pitch = 1.f;
    bool isMuted = false;
    bool isLooping = false;
    bool isSpatial = false;
    bool isPlaying = false;
    bool hasMoved = true;
    bool isJoined = false;
    size_t deviceIndex = 0;
};

}  // namespace platform
