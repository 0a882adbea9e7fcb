#pragma once

#include <memory>
#include <vector>

#include "characters/look/SkinChanger.h"
#include "core/Layers.h"
#include "core/shared/PrefabStorage.h"
#include "platform/audio/AudioClip.h"
#include "platform/scene/GameObject.h"
#include "weapons/CombatWorld.h"
#include "weapons/pickers/WeaponPicker.h"

namespace test {

/// Fighting bodies with a template registry, a weapon pickup template and the sound table's clips, as the master
/// scene has them.
class HazardWorld : public CombatWorld {
protected:
    static constexpr float kPickerRadius = 1.f;  ///< World units, unsquared in the reach test.

    HazardWorld() {
        storage = &platform::GameObject::Create("storage").Add<game::PrefabStorage>();
        storage->weaponPicker = platform::Template("picker", [](platform::GameObject& root) {
            auto& picker = root.Add<game::WeaponPicker>();
            picker.radius = kPickerRadius;
            picker.sphere = root.CreateChild("sphere");
        });
        game::SoundData& clips = *game::SoundManager::Instance()->soundData;
        clips.Others = {Clip("mine"), Clip("in"), Clip("out"), Clip("take")};
        clips.ObjectBroken = Clip("break");
    }

    static game::ClipPtr Clip(const std::string& name) {
        return std::make_shared<platform::AudioClip>(name, std::vector<float>(4800, 0.1f), 1, 48000);
    }

    /// A body of `role` with a hand, a body node below its root and a voice, as the game's bodies have.
    game::Character& Walker(game::Role role, const platform::Vec3& position, bool isPlayer = false) {
        game::Character& body = Fighter(role, position, 0.f, isPlayer);
        body.scaleObject = &body.Node().CreateChild("body");
        body.audioSource = &body.Node().CreateChild("voice").Add<platform::AudioSource>();
        return body;
    }

    game::PrefabStorage* storage = nullptr;
};

}  // namespace test
