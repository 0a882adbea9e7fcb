/*
 * Passes each call on to the `AudioDevice` that `AppState` gives, which keeps the volume, the
 * voices and the listeners. The class itself holds no state, so calling `SetVolume` before any
 * sound plays merely stores the value for the output opened later.
 */
#include "platform/audio/Audio.h"

#include "platform/audio/detail/AudioDevice.h"
#include "platform/scene/Application.h"

namespace platform {

float Audio::Volume() {
    return AppState<AudioDevice>().Volume();
}

void Audio::SetVolume(float volume) {
    AppState<AudioDevice>().SetVolume(volume);
}

void Audio::PlayClipAtPoint(std::shared_ptr<const AudioClip> clip, const Vec3& position, float volume) {
    AppState<AudioDevice>().PlayAt(std::move(clip), position, volume);
}

bool Audio::HasOutput() {
    return AppState<AudioDevice>().HasOutput();
}

void Audio::UseLoopback(int sampleRate) {
    AppState<AudioDevice>().UseLoopback(sampleRate);
}

void Audio::RenderLoopback(std::span<float> interleavedStereo) {
    AppState<AudioDevice>().Render(interleavedStereo);
}

}  // namespace platform
