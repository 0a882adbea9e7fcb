#pragma once

#include "characters/CharacterWorld.h"
#include "characters/look/SkinChanger.h"
#include "core/Layers.h"
#include "core/data/PlayerDataManager.h"
#include "platform/animation/AnimationClip.h"
#include "platform/animation/Animator.h"
#include "platform/animation/AnimatorController.h"
#include "platform/physics/Collider.h"
#include "platform/scene/Layer.h"
#include "weapons/BowWeaponUser.h"
#include "weapons/BulletCollisionHandler.h"
#include "weapons/CharacterWeaponManager.h"
#include "weapons/SkillAnimTrigger.h"
#include "weapons/Weapon.h"

namespace test {

/// Bodies that fight: each holds a shooting model in hand, carries the character tag and layer, and looks from a cone
/// holder at eye height; their view rays stop at walls, bodies and props.
class CombatWorld : public CharacterWorld {
protected:
    static constexpr float kEyeHeight = 1.f;  ///< World units: the middle of a body's capsule.

    static constexpr float kBlastTrigger = 0.1f;   ///< World units of a projectile's trigger, before its scale.
    static constexpr float kAttackSeconds = 0.3f;  ///< The attack clip; its hit frame is a third in.

    CombatWorld() {
        for (int value = 0; value < game::kRoleCount; ++value) {
            const auto& data = root->roleDatas[size_t(value)];
            data->skill = {0};
            // Guns shoot plain pooled tracers; the killers' projectiles blast where they land.
            const bool blasts = dynamic_cast<const game::ZombieRangeData*>(data.get()) != nullptr;
            data->weaponUsers.push_back(platform::Template("model", [blasts](platform::GameObject& model) {
                model.Add<game::BowWeaponUser>().arrow =
                    blasts ? BlastShot() : platform::Template("shot", [](platform::GameObject&) {});
            }));
        }
        attackClip->AddEvent(kAttackSeconds / 3.f, "OnAttackFrame");
        controller->AddParameter("Attack", platform::ParameterType::Trigger);
        controller->AddState("Idle", idleClip);
        controller->AddState("Attack", attackClip);
        controller->SetDefaultState("Idle");
        controller->AddAnyStateTransition("Attack", {.conditions = {{.parameter = "Attack"}}});
        controller->AddTransition("Attack", "Idle", {.hasExitTime = true});
    }

    /// The player's upgrades: `levels` of `type`, kept by the player data service.
    static void Upgrade(game::Stats::Type type, int levels) {
        if (!game::PlayerDataManager::Instance()) platform::GameObject::Create("data").Add<game::PlayerDataManager>();
        game::Stats stats = game::PlayerDataManager::Instance()->GetStats();
        for (int level = 0; level < levels; ++level) stats.Upgrade(type);
        game::PlayerDataManager::Instance()->SetStats(stats);
    }

    /// A killer's projectile: a small trigger that blasts.
    static platform::Template BlastShot() {
        return platform::Template("blast", [](platform::GameObject& shot) {
            shot.SetLayer(game::layers::kDetector);
            auto& trigger = shot.Add<platform::SphereCollider>(kBlastTrigger);
            trigger.SetTrigger(true);
            shot.Add<game::BulletCollisionHandler>().m_collider = &trigger;
        });
    }

    /// A body of `role` at `position` turned `yaw` degrees about the vertical (0 faces +z).
    game::Character& Fighter(game::Role role, const platform::Vec3& position, float yaw = 0.f, bool isPlayer = false) {
        game::Character& body = Body(role, position, isPlayer);
        platform::GameObject& node = body.Node();
        node.tag = game::tags::kPlayer;
        node.SetLayer(game::layers::kPlayer);
        node.SetRotation(platform::AngleAxis(yaw, platform::kUp));
        body.fovMeshFilter = &node.CreateChild("cone", {0.f, kEyeHeight, 0.f});
        body.fovBlockLayer =
            platform::MaskOf(game::layers::kDefault, game::layers::kPlayer, game::layers::kBreakableObject);
        // The attack clip's hit frame lands the weapon's hits.
        auto& animator = node.Add<platform::Animator>(controller);
        body.aliveAnimator = &animator;
        auto& skin = node.Add<game::SkinChanger>();
        node.Add<game::SkillAnimTrigger>().skinCharacter = &skin;
        skin.roleWeaponParent = {&node.CreateChild("hand")};
        body.skinChanger = &skin;
        Arm(body, role);
        return body;
    }

    /// The body takes `role` with its weapon and a model in hand.
    static void Arm(game::Character& body, game::Role role) {
        body.SetRole(role);
        body.GetSkinChanger()->ChangeWeapon(role);
    }

    static game::Weapon& WeaponOf(const game::Character& body) {
        return *body.GetCharacterWeaponManager()->GetWeapon();
    }

    /// A breakable prop: a tagged box standing at `base`, as tall as a body.
    platform::GameObject& Prop(const platform::Vec3& base) {
        platform::GameObject& prop = Block(base, {1.f, 2.f, 1.f});
        prop.tag = game::tags::kBreakable;
        prop.SetLayer(game::layers::kBreakableObject);
        return prop;
    }

    std::shared_ptr<platform::AnimationClip> idleClip = std::make_shared<platform::AnimationClip>("idle", 1.f, true);
    std::shared_ptr<platform::AnimationClip> attackClip =
        std::make_shared<platform::AnimationClip>("attack", kAttackSeconds);
    std::shared_ptr<platform::AnimatorController> controller = std::make_shared<platform::AnimatorController>();
};

}  // namespace test
