#pragma once

#include "core/audio/SoundData.h"
#include "core/audio/SoundManager.h"
#include "core/data/PlayerDataManager.h"
#include "platform/audio/AudioSource.h"
#include "platform/scene/GameObject.h"

namespace test {

/// Puts on `object` what the game root needs as it wakes and plays the game states' sounds, as in the master scene:
/// the player's data and a sound service with its four sources. Answers the player's data.
inline game::PlayerDataManager& AddRootServices(platform::GameObject& object) {
    auto& data = object.Add<game::PlayerDataManager>();
    auto& sound = object.Add<game::SoundManager>();
    sound.soundData = &object.Add<game::SoundData>();
    sound.bgMusic = &object.CreateChild("Music").Add<platform::AudioSource>();
    sound.fxSound = &object.CreateChild("Effects").Add<platform::AudioSource>();
    sound.fxSoundFootStep = &object.CreateChild("Footsteps").Add<platform::AudioSource>();
    sound.endGameSound = &object.CreateChild("EndGame").Add<platform::AudioSource>();
    return data;
}

}  // namespace test
