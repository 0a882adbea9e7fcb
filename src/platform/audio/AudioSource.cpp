/*
 * Plays one main clip and any number of one-shots, each as a `Voice` that pairs a device source
 * with a countdown. `StartVoice` sets up a voice and joins the device's list; from then on the
 * device calls `Present` every frame until it returns false. The countdown, not the device,
 * decides when a voice ends, so a voice with source 0 runs its course too.
 */
#include "platform/audio/AudioSource.h"

#include <algorithm>

#include "platform/audio/detail/AudioDevice.h"
#include "platform/scene/Application.h"
#include "platform/scene/GameObject.h"

namespace platform {

namespace {

// A pitch of 0 would stop the countdown in `Present`, and the voice would never end.
constexpr float kLeastPitch = 0.01f;

}  // namespace

AudioSource::AudioSource() {
    WatchMoves();
}

AudioSource::~AudioSource() {
    Stop();
}

void AudioSource::SetClip(std::shared_ptr<const AudioClip> newClip) {
    if (newClip == clip) return;
    if (isPlaying) {
        // Only the main voice stops; one-shots play on. Clearing the id keeps a later `Stop` from
        // releasing the same source twice.
        if (AudioDevice* device = AudioDevice::Live()) device->Release(std::exchange(main.source, 0));
        isPlaying = false;
    }
    clip = std::move(newClip);
}

void AudioSource::SetVolume(float newVolume) {
    volume = Clamp01(newVolume);
    UpdateVoices();
}

void AudioSource::SetMuted(bool muted) {
    isMuted = muted;
    UpdateVoices();
}

void AudioSource::SetPitch(float newPitch) {
    pitch = std::max(newPitch, kLeastPitch);
    UpdateVoices();
}

void AudioSource::SetLooping(bool looping) {
    isLooping = looping;
    if (AudioDevice* device = AudioDevice::Live()) device->SetLooping(main.source, looping);
}

void AudioSource::SetSpatial(bool spatial) {
    isSpatial = spatial;
    hasMoved = true;
    UpdateVoices();
}

float AudioSource::GainOf(const Voice& voice) const {
    return isMuted ? 0.f : volume * voice.scale;
}

void AudioSource::UpdateVoices() const {
    AudioDevice* device = AudioDevice::Live();
    // A source that has not joined has no voices to update.
    if (!device || !isJoined) return;
    const Vec3 position = isSpatial ? Node().Position() : Vec3{};
    const auto update = [&](const Voice& voice) {
        device->SetGain(voice.source, GainOf(voice));
        device->SetPitch(voice.source, pitch);
        device->Place(voice.source, isSpatial, position, minDistance, maxDistance);
    };
    if (isPlaying) update(main);
    for (const auto& voice : oneShots) update(voice);
}

void AudioSource::StartVoice(Voice& voice, bool looping) {
    AudioDevice& device = AppState<AudioDevice>();
    voice.remaining = voice.clip->Length();
    voice.source = device.Acquire(*voice.clip);
    // A source taken from the free list still has its last user's settings, so each is set anew,
    // and before `Play`, so that no sound starts with the old ones.
    device.SetLooping(voice.source, looping);
    device.SetPitch(voice.source, pitch);
    device.SetGain(voice.source, GainOf(voice));
    device.Place(voice.source, isSpatial, isSpatial ? Node().Position() : Vec3{}, minDistance, maxDistance);
    device.Play(voice.source);
    device.Join(*this);
}

void AudioSource::Play() {
    if (!IsActiveAndEnabled() || !clip) return;
    if (isPlaying) AppState<AudioDevice>().Release(std::exchange(main.source, 0));
    main = Voice{clip, 0, 0., 1.f};
    StartVoice(main, isLooping);
    isPlaying = true;
}

void AudioSource::PlayOneShot(std::shared_ptr<const AudioClip> extra, float volumeScale) {
    if (!IsActiveAndEnabled() || !extra) return;
    // The scale has no upper limit here: 2 at volume 0.5 gives a gain of 1.
    Voice voice{std::move(extra), 0, 0., std::max(volumeScale, 0.f)};
    StartVoice(voice, false);
    // Stored only once started, so that an error of the clip's maker leaves no voice behind.
    oneShots.push_back(std::move(voice));
}

void AudioSource::Stop() {
    AudioDevice* device = AudioDevice::Live();
    if (device && isJoined) {
        // The sources go back before the voices are cleared, as their ids are lost with them.
        // Leaving the list also matters for the destructor, after which the device must hold no
        // pointer here.
        device->Release(main.source);
        for (const auto& voice : oneShots) device->Release(voice.source);
        device->Leave(*this);
    }
    main = Voice{};
    oneShots.clear();
    isPlaying = false;
}

void AudioSource::OnLeaveWorld() {
    Stop();
}

bool AudioSource::Present(float seconds) {
    AudioDevice& device = *AudioDevice::Live();
    // Clip seconds pass faster at a higher pitch: 0.02 s at pitch 1.5 uses up 0.03 s of the clip.
    const double played = double(seconds) * pitch;
    if (isPlaying) {
        main.remaining -= played;
        const double length = main.clip->Length();
        // A long frame may span several passes: with a 2 s clip, 0.5 s left and 3 s played, -2.5
        // becomes -0.5 and then 1.5. A looping clip of length 0 is kept out, since adding 0 would
        // never end the loop.
        if (isLooping && length > 0.) {
            while (main.remaining <= 0.) main.remaining += length;
        } else if (main.remaining <= 0.) {
            device.Release(std::exchange(main.source, 0));
            isPlaying = false;
        }
    }
    for (auto& voice : oneShots) {
        voice.remaining -= played;
        if (voice.remaining <= 0.) device.Release(std::exchange(voice.source, 0));
    }
    std::erase_if(oneShots, [](const Voice& voice) { return voice.remaining <= 0.; });
    // A move is noted until a spatial voice sounds, so an object at rest costs no device calls.
    if (hasMoved && isSpatial && IsSounding()) {
        hasMoved = false;
        UpdateVoices();
    }
    return IsSounding();
}

}  // namespace platform
