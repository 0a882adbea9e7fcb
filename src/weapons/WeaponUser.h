#pragma once

#include <vector>

#include "core/PlatformTypes.h"
#include "platform/scene/Component.h"
#include "weapons/WeaponType.h"

namespace game {

/// A weapon model in hand: its attack effect, its renderers and its kind tag.
class WeaponUser : public platform::Component {
public:
    WeaponType weaponType = WeaponType::None;
    std::vector<platform::Ref<platform::Renderer>> renderers;

    /// The attack effect at the hit frame.
    virtual void OnAttackFrame();
    /// The player's model draws on "FPS", everyone else's on "Default".
    void SetFPSLayer(bool isPlayer);
    void SetDefaultLayer(bool isPlayer);
};

}  // namespace game
