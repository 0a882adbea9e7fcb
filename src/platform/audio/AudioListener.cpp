/*
 * Keeps the listener in the device's list while it is in the world; leaving tolerates a device
 * already gone.
 */
#include "platform/audio/AudioListener.h"

#include "platform/audio/detail/AudioDevice.h"
#include "platform/scene/Application.h"

namespace platform {

void AudioListener::OnEnterWorld() {
    AppState<AudioDevice>().AddListener(*this);
}

void AudioListener::OnLeaveWorld() {
    if (AudioDevice* device = AudioDevice::Live()) device->RemoveListener(*this);
}

}  // namespace platform
