#pragma once

#include <memory>
#include <string>

#include "characters/Character.h"
#include "characters/Health.h"
#include "characters/RoleData.h"
#include "core/RootServices.h"
#include "core/audio/SoundData.h"
#include "core/audio/SoundManager.h"
#include "core/camera/PerspectiveCamera.h"
#include "core/data/PlayerDataManager.h"
#include "core/flow/GameManager.h"
#include "core/level/EnumUti.h"
#include "core/level/LevelManager.h"
#include "platform/audio/AudioSource.h"
#include "platform/physics/CharacterController.h"
#include "platform/physics/Collider.h"
#include "platform/scene/GameObject.h"
#include "support/WorldTest.h"
#include "weapons/CharacterWeaponManager.h"
#include "weapons/data/ConeFOVData.h"
#include "weapons/data/GunData.h"
#include "weapons/data/ZombieRangeData.h"

namespace test {

/// A level whose result a test decides. It stays inactive, so that it runs none of its own hooks.
class DecidedLevel : public game::LevelManager {
public:
    void Decide(game::LevelResult decided) {
        result = decided;
        platform::AppState<Slot>().instance = this;
    }
};

/// A game root, not running, with data for every role and one body template whose head pivot stands 1.6 units up.
class RigWorld : public WorldTest {
protected:
    static constexpr float kRoleSpeed = 4.f;  ///< World units per second.
    static constexpr float kHeadHeight = 1.6f;

    RigWorld() {
        platform::GameObject& object = platform::GameObject::Create("game");
        object.SetActive(false);
        // The game root reads the player's data as it wakes, and the characters play their sounds through it.
        test::AddRootServices(object);
        root = &object.Add<game::GameManager>();
        for (int value = 0; value < game::kRoleCount; ++value) root->roleDatas.push_back(MakeData(game::Role(value)));
        root->characterPrefabs.push_back(
            platform::TemplateOf<game::Character>(platform::Template("body", [](platform::GameObject& body) {
                body.Add<game::Health>();
                body.Add<platform::CharacterController>();
                body.Add<game::CharacterWeaponManager>();
                auto& character = body.Add<game::Character>();
                character.characterController = body.Get<platform::CharacterController>();
                character.perspectiveCamera =
                    body.CreateChild("Head", {0.f, kHeadHeight, 0.f}).Add<game::PerspectiveCamera>();
                character.attackSound.resize(2);
            })));
        object.SetActive(true);
        // The tests drive the camera and the controls by hand: the root neither loads level scenes nor runs the game
        // states.
        root->SetEnabled(false);
    }

    static std::shared_ptr<game::RoleData> MakeData(game::Role role) {
        std::shared_ptr<game::RoleData> data;
        if (role == game::Role::Human) {
            data = std::make_shared<game::EmptyData>();
        } else if (game::EnumUti::IsHuman(role) && role != game::Role::Swordsman && role != game::Role::Batsman) {
            data = std::make_shared<game::GunData>();
        } else if (role == game::Role::RangedZombie || role == game::Role::RangedZombieB ||
                   role == game::Role::RangedZombieC || role == game::Role::Thrower) {
            data = std::make_shared<game::ZombieRangeData>();
        } else {
            data = std::make_shared<game::ConeFOVData>();
        }
        data->speed = kRoleSpeed;
        data->maxHP = 100.f;
        return data;
    }

    /// A solid box whose bottom stands at `base`.
    static platform::GameObject& Block(const platform::Vec3& base, const platform::Vec3& size, int layer = 0) {
        platform::GameObject& object = platform::GameObject::Create("block");
        object.SetLayer(layer);
        object.SetPosition(base + platform::Vec3(0.f, size.y / 2.f, 0.f));
        object.Add<platform::BoxCollider>(size);
        return object;
    }

    /// A live body of `role` standing at `position`.
    game::Character& Body(game::Role role, const platform::Vec3& position = {}, bool isPlayer = true) {
        game::Character& character = root->characterPrefabs[0].Instantiate(position);
        character.SetIsPlayer(isPlayer);
        character.Renew(true);
        character.SetRole(role);
        return character;
    }

    game::GameManager* root = nullptr;
};

}  // namespace test
