#pragma once

#include <vector>

#include "core/PlatformTypes.h"
#include "platform/scene/Component.h"
#include "platform/scene/Ref.h"
#include "platform/scene/Template.h"
#include "weapons/WeaponType.h"

namespace game {

/// A weapon model in hand: its attack effect, its renderers and its kind tag.
class WeaponUser : public platform::Component {
public:
    /// The attack effect; empty: none.
    platform::Template fx;
    /// Where the effect shows: its world position, rotation and scale.
    platform::Ref<platform::GameObject> fxPoint;
    WeaponType weaponType = WeaponType::None;
    /// The effect spawned by the last attack.
    platform::Ref<platform::GameObject> newFx;
    std::vector<platform::Ref<platform::Renderer>> renderers;
    /// World units the player's weapon camera is lowered while this model shows in first person.
    float CameraHeight = 0.f;

    /// The attack effect at the hit frame.
    virtual void OnAttackFrame();
    /// The player's model draws on "FPS", everyone else's on "Default".
    void SetFPSLayer(bool isPlayer);
    void SetDefaultLayer(bool isPlayer);

private:
    void SetLayer(int layer);
    static void SetWeaponCameraPosition(const platform::Vec3& position);
};

}  // namespace game
