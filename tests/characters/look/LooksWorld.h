/*
 * Builds a small game world for tests of how characters look and die: a services object with
 * player data, templates and a game root, filled with role data, skins, faces, hats and one body
 * template. A test derives from LooksWorld, calls Level() if it needs a cast, then Body() for each
 * character, and can read a renderer's state back with SkinTextureOf() and CutOffOf(). The order
 * matters, because Body() lists a character only in a level that already exists. The game root and
 * the level are each set up on an inactive object, activated, and then disabled.
 */
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "characters/Character.h"
#include "characters/Health.h"
#include "characters/RoleData.h"
#include "characters/RoleDataKinds.h"
#include "characters/look/DataTextureSkin.h"
#include "characters/look/NextBotController.h"
#include "characters/look/NextBotData.h"
#include "characters/look/SkinChanger.h"
#include "core/RootServices.h"
#include "core/audio/SoundData.h"
#include "core/audio/SoundManager.h"
#include "core/camera/PerspectiveCamera.h"
#include "core/data/PlayerDataManager.h"
#include "core/flow/GameManager.h"
#include "core/level/LevelManager.h"
#include "core/shared/PrefabStorage.h"
#include "platform/animation/Animator.h"
#include "platform/animation/AnimatorController.h"
#include "platform/audio/AudioSource.h"
#include "platform/physics/CharacterController.h"
#include "platform/physics/Rigidbody.h"
#include "platform/render/Mesh.h"
#include "platform/render/MeshRenderer.h"
#include "platform/render/SpriteRenderer.h"
#include "platform/render/Texture.h"
#include "platform/scene/GameObject.h"
#include "platform/widgets/Sprite.h"
#include "support/WorldTest.h"
#include "weapons/CharacterWeaponManager.h"
#include "weapons/WeaponUser.h"

namespace test {

/// A level whose cast the tests set by hand.
class LookLevel : public game::LevelManager {
public:
    using game::LevelManager::characters;
    using game::LevelManager::player;
};

/// The animation variants that every role offers in these tests.
inline const std::vector<game::Skill> kRoleSkills{3, 5};
// The constructor adds exactly this many skins, hats and faces, so the last valid indices are 2, 2
// and 3.
constexpr int kSkinCount = 3;
constexpr int kHatCount = 3;
constexpr int kFaceCount = 4;

/// A game root, player data and template registry with three skins, three hats and four faces; every armed role
/// holds two weapon models (a sword and a gun). Bodies carry a default-skin mesh, two skinned meshes, a default hat,
/// a hat socket, a hand and a picture face.
class LooksWorld : public WorldTest {
protected:
    LooksWorld() {
        platform::GameObject& services = platform::GameObject::Create("services");
        // Stays inactive until the lists below are filled, so the components meet complete data
        // when the object is activated.
        services.SetActive(false);
        data = &test::AddRootServices(services);
        prefabs = &services.Add<game::PrefabStorage>();
        root = &services.Add<game::GameManager>();
        // Entries are pushed in the order of the role values, so that a role's number can serve as
        // its index in `roleDatas`.
        for (int value = 0; value < game::kRoleCount; ++value) {
            // Each role's weapon reads its own kind of data.
            auto roleData = MakeRoleDataOfKind(game::Role(value));
            roleData->skill = kRoleSkills;
            roleData->speed = 4.f;
            roleData->maxHP = 100.f;
            // Human is given no weapon models here. Every other role has type 1 at index 0 and
            // type 2 at index 1.
            if (game::Role(value) != game::Role::Human) {
                roleData->weaponUsers = {Model("sword", game::WeaponType(1)), Model("gun", game::WeaponType(2))};
            }
            root->roleDatas.push_back(roleData);
        }
        root->dataTextureSkin = std::make_shared<game::DataTextureSkin>();
        // Each skin gets a texture object of its own. The pixels are the same white throughout, so
        // tests must tell skins apart by pointer, not by content.
        for (int i = 0; i < kSkinCount; ++i) root->dataTextureSkin->skinTextures.push_back({PlainTexture()});
        root->nextBotData = std::make_shared<game::NextBotData>();
        for (int i = 0; i < kFaceCount; ++i) {
            root->nextBotData->images.push_back(
                std::make_shared<platform::Sprite>(platform::Sprite{.texture = PlainTexture()}));
        }
        // The hats are built alike, each with one box child; only the names, "hat 0" to "hat 2",
        // differ.
        for (int i = 0; i < kHatCount; ++i) {
            prefabs->hats.emplace_back("hat " + std::to_string(i), [](platform::GameObject& hat) {
                hat.CreateChild("brim").Add<platform::MeshRenderer>(platform::Mesh::Box());
            });
        }
        // Body() instantiates entry 0, so this template has to stay first in the list.
        root->characterPrefabs.push_back(platform::TemplateOf<game::Character>(BodyTemplate()));
        services.SetActive(true);
        // The game root serves its data; its flow, which loads levels and opens screens, stays off.
        root->SetEnabled(false);
    }

    static std::shared_ptr<platform::Texture> PlainTexture() {
        return std::make_shared<platform::Texture>(platform::Image(2, 2, platform::colors::kWhite));
    }

    // The builder captures `type` by value because the template may run it after this call has
    // returned.
    static platform::TemplateOf<game::WeaponUser> Model(const std::string& name, game::WeaponType type) {
        return platform::TemplateOf<game::WeaponUser>(platform::Template(
            name, [type](platform::GameObject& model) { model.Add<game::WeaponUser>().weaponType = type; }));
    }

    /// A body's animator parameters that the looks write.
    static std::shared_ptr<platform::AnimatorController> SkillController() {
        auto controller = std::make_shared<platform::AnimatorController>();
        controller->AddParameter("Skill", platform::ParameterType::Int);
        return controller;
    }

    // Order counts inside the builder: the CharacterController and the animator are added before
    // the Character, whose fields are filled from them straight away.
    static platform::Template BodyTemplate() {
        return platform::Template("body", [](platform::GameObject& body) {
            body.Add<game::Health>();
            body.Add<platform::CharacterController>();
            body.Add<game::CharacterWeaponManager>();
            auto& animator = body.Add<platform::Animator>(SkillController());
            auto& character = body.Add<game::Character>();
            character.characterController = body.Get<platform::CharacterController>();
            character.aliveAnimator = animator;
            // Makes indices 0 and 1 exist; the entries themselves are left at their defaults.
            character.attackSound.resize(2);
            character.perspectiveCamera = &body.CreateChild("eyes", {0.f, 3.5f, 0.f}).Add<game::PerspectiveCamera>();

            auto& look = body.Add<game::SkinChanger>();
            // The order fixes the indices in `bodyRenderers`: 0 is the default-skin mesh, 1 and 2
            // are the skinned ones.
            for (const char* part : {"default body", "skinned body", "skinned arms"}) {
                look.bodyRenderers.push_back(
                    &body.CreateChild(part).Add<platform::MeshRenderer>(platform::Mesh::Box()));
            }
            look.defaultHat = body.CreateChild("default hat");
            look.hatParentPosition = body.CreateChild("hat socket", {0.f, 4.f, 0.f});
            look.roleWeaponParent = {&body.CreateChild("hand", {0.5f, 2.f, 0.5f})};
            character.skinChanger = look;

            auto& face = body.CreateChild("head", {0.f, 3.f, 0.4f}).CreateChild("face");
            auto& picture = face.Add<platform::SpriteRenderer>();
            // Kinematic, so gravity and forces leave the face where the head holds it.
            face.Add<platform::Rigidbody>().SetKinematic(true);
            body.Add<game::NextBotController>().image = picture;
        });
    }

    /// The level controller in force, with the player's role; its own flow stays off.
    LookLevel& Level(game::Role playerRole) {
        platform::GameObject& object = platform::GameObject::Create("level");
        object.SetActive(false);
        // A second call to Level() replaces this pointer. Bodies made before then stay in the
        // first level's cast, and later ones join the new level's.
        level = &object.Add<LookLevel>();
        // Set before the object is activated, so code that runs on activation already sees the
        // player's role.
        level->playerRole = playerRole;
        object.SetActive(true);
        level->SetEnabled(false);
        return *level;
    }

    /// A body renewed and given `role`, listed in the level's cast when there is one.
    game::Character& Body(game::Role role, bool isPlayer = false, const platform::Vec3& position = {}) {
        game::Character& character = root->characterPrefabs[0].Instantiate(position);
        // The cast is updated before Renew() and SetRole(), so anything they run can already find
        // the body in the level. Without a level the body is still marked as the player's or not,
        // but is listed nowhere.
        if (level) {
            level->characters.push_back(&character);
            // A later body made with `isPlayer` takes over as the level's player; the earlier one
            // stays in the cast.
            if (isPlayer) level->player = &character;
        }
        // Comes before SetRole(), so the role change already knows whether this body is the
        // player's.
        character.SetIsPlayer(isPlayer);
        character.Renew(true);
        character.SetRole(role);
        return character;
    }

    // Looks in the renderer's property block and not in its material, since a skin set for one
    // renderer need not show in a material that several may share.
    static platform::TexturePtr SkinTextureOf(const platform::Renderer& renderer) {
        platform::MaterialPropertyBlock block;
        renderer.GetPropertyBlock(block);
        return block.GetTexture(game::SkinChanger::kBaseMapProperty);
    }

    static float CutOffOf(const platform::Renderer& renderer) {
        platform::MaterialPropertyBlock block;
        renderer.GetPropertyBlock(block);
        // The fallback of -1000 comes back when the block holds no cut-off height, which keeps
        // "never set" apart from a real height such as 0.
        return block.GetFloat(game::SkinChanger::kCutOffHeightProperty, -1000.f);
    }

    // Set by the constructor, as are `data` and `prefabs`, so a test can use them from its first
    // line.
    game::GameManager* root = nullptr;
    game::PlayerDataManager* data = nullptr;
    game::PrefabStorage* prefabs = nullptr;
    // Null until a test calls Level(); Body() checks it before touching the cast.
    LookLevel* level = nullptr;
};

}  // namespace test
