#pragma once

#include <memory>
#include <vector>

#include "characters/Character.h"
#include "characters/Health.h"
#include "characters/RoleData.h"
#include "characters/RoleDataKinds.h"
#include "characters/control/MoveBehaviour.h"
#include "core/RootServices.h"
#include "core/audio/SoundData.h"
#include "core/audio/SoundManager.h"
#include "core/camera/CameraController.h"
#include "core/camera/PerspectiveCamera.h"
#include "core/data/PlayerDataManager.h"
#include "core/flow/GameManager.h"
#include "core/level/LevelManager.h"
#include "platform/audio/AudioSource.h"
#include "platform/navigation/NavMeshSurface.h"
#include "platform/physics/CharacterController.h"
#include "platform/physics/Collider.h"
#include "platform/scene/GameObject.h"
#include "support/WorldTest.h"
#include "ui/UiController.h"
#include "ui/screens/UIUpgrade.h"
#include "weapons/CharacterWeaponManager.h"
#include "weapons/data/ConeFOVData.h"
#include "weapons/data/GunData.h"
#include "weapons/data/ZombieRangeData.h"

namespace test {

/// Figures of every role's data in these tests.
constexpr float kRoleSpeed = 4.f;       ///< World units per second.
constexpr float kRoleHP = 100.f;        ///< Hit points.
constexpr float kRoleHearing = 12.f;    ///< World units.
constexpr float kRoleUltiSpeed = 0.5f;  ///< Fraction added while chasing.
constexpr float kRoleCoolDown = 0.5f;   ///< Game seconds.
constexpr int kBodyTemplates = 20;

/// A level whose cast the tests set by hand.
class CastLevel : public game::LevelManager {
public:
    using game::LevelManager::characters;
    using game::LevelManager::player;
};

/// A running game root with data for every role, twenty plain body templates, and helpers for a level, its floor and
/// its characters.
class CharacterWorld : public WorldTest {
protected:
    CharacterWorld() { BuildRoot(); }

    void BuildRoot() {
        platform::GameObject& object = platform::GameObject::Create("game");
        object.SetActive(false);
        // The game root reads the player's data as it wakes and plays the game states' sounds, as in the master scene.
        test::AddRootServices(object);
        root = &object.Add<game::GameManager>();
        // The lobby that a reported level enters moves the camera to the level's overview and shows the upgrades.
        auto& ui = object.CreateChild("Ui").Add<game::UiController>();
        ui.uiUpgrade = &ui.Node().CreateChild("Upgrade").Add<game::UIUpgrade>();
        ui.uiCoin = &ui.Node().CreateChild("Coin");
        root->uiController = &ui;
        root->mainCamera = &object.CreateChild("Camera").Add<game::CameraController>();
        for (int value = 0; value < game::kRoleCount; ++value) root->roleDatas.push_back(MakeData(game::Role(value)));
        for (int index = 0; index < kBodyTemplates; ++index) {
            root->characterPrefabs.push_back(platform::TemplateOf<game::Character>(
                platform::Template("body " + std::to_string(index), [](platform::GameObject& body) {
                    body.Add<game::Health>();
                    body.Add<platform::CharacterController>();
                    body.Add<game::CharacterWeaponManager>();
                    auto& character = body.Add<game::Character>();
                    character.characterController = body.Get<platform::CharacterController>();
                    // The player's view turns the head, as on the game's bodies.
                    character.perspectiveCamera = &body.CreateChild("Head").Add<game::PerspectiveCamera>();
                    character.attackSound.resize(2);
                })));
        }
        object.SetActive(true);
        // The levels here are built by hand: the root neither loads level scenes nor runs the game states.
        root->SetEnabled(false);
    }

    static std::shared_ptr<game::RoleData> MakeData(game::Role role) {
        std::shared_ptr<game::RoleData> data = MakeRoleDataOfKind(role);
        data->speed = kRoleSpeed;
        data->maxHP = kRoleHP;
        data->hearingRadius = kRoleHearing;
        data->ultiSpeed = kRoleUltiSpeed;
        data->turningSpeed = 360.f;
        return data;
    }

    /// The loaded level, reported in to the root.
    CastLevel& Level(game::Role playerRole, bool canAIAttack = true) {
        platform::GameObject& object = platform::GameObject::Create("level");
        object.SetActive(false);
        level = &object.Add<CastLevel>();
        level->mapCamera = &object.CreateChild("Overview");
        level->playerRole = playerRole;
        level->canAIAttack = canAIAttack;
        object.SetActive(true);
        Step();
        return *level;
    }

    /// A solid box whose bottom stands at `base`.
    platform::GameObject& Block(const platform::Vec3& base, const platform::Vec3& size) {
        platform::GameObject& object = platform::GameObject::Create("block");
        object.SetPosition(base + platform::Vec3(0.f, size.y / 2.f, 0.f));
        object.Add<platform::BoxCollider>(size);
        return object;
    }

    /// A floor of `size` whose top lies at height 0, with a wall of `wallLength` along z at x = 0, and its mesh.
    void Floor(float size, float wallLength = 0.f) {
        Block({0.f, -1.f, 0.f}, {size, 1.f, size});
        if (wallLength > 0.f) Block({0.f, 0.f, 0.f}, {1.f, 3.f, wallLength});
        platform::GameObject::Create("surface").Add<platform::NavMeshSurface>();
    }

    /// A body of template 0 at `position`, renewed and given `role`; listed in the level's cast when there is one.
    game::Character& Body(game::Role role, const platform::Vec3& position = {}, bool isPlayer = false) {
        game::Character& character = root->characterPrefabs[0].Instantiate(position);
        character.SetIsPlayer(isPlayer);
        character.Renew(true);
        character.SetRole(role);
        if (level) {
            level->characters.push_back(&character);
            if (isPlayer) level->player = &character;
        }
        return character;
    }

    /// Moves `mover` and steps the world each frame until `done` holds or `seconds` pass; answers whether it held.
    template <class Done>
    bool MoveUntil(game::IMovable& mover, float seconds, Done done) {
        for (float t = 0.f; t < seconds; t += kFrameSeconds) {
            mover.Move();
            Step();
            if (done()) return true;
        }
        return false;
    }

    game::GameManager* root = nullptr;
    CastLevel* level = nullptr;
};

}  // namespace test
