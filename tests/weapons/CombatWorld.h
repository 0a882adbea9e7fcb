#pragma once

#include "characters/CharacterWorld.h"
#include "characters/look/SkinChanger.h"
#include "core/Layers.h"
#include "platform/scene/Layer.h"
#include "weapons/BowWeaponUser.h"
#include "weapons/CharacterWeaponManager.h"
#include "weapons/Weapon.h"

namespace test {

/// Bodies that fight: each holds a shooting model in hand, carries the character tag and layer, and looks from a cone
/// holder at eye height; their view rays stop at walls, bodies and props.
class CombatWorld : public CharacterWorld {
protected:
    static constexpr float kEyeHeight = 1.f;  ///< World units: the middle of a body's capsule.

    CombatWorld() {
        for (const auto& data : root->roleDatas) {
            data->skill = {0};
            data->weaponUsers.push_back(platform::Template("model", [](platform::GameObject& model) {
                model.Add<game::BowWeaponUser>().arrow = platform::Template("shot", [](platform::GameObject&) {});
            }));
        }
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
        auto& skin = node.Add<game::SkinChanger>();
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
};

}  // namespace test
