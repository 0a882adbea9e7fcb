#pragma once

#include <vector>

#include "core/PlatformTypes.h"
#include "core/screen/UICanvas.h"
#include "platform/math/Color.h"
#include "platform/scene/Ref.h"

namespace game {

class SkinChanger;

/// The role reveal before the countdown: the role that the player plays in this match, in its side's colour.
class UiShowRole : public UICanvas {
public:
    std::vector<platform::Ref<platform::GameObject>> listObjImposter;
    platform::Ref<platform::SpriteImage> imgBackground;
    platform::Ref<platform::Text> txtRole;
    platform::Ref<SkinChanger> skin;
    platform::Ref<platform::SpriteImage> imgWeapon;
    platform::Color humanColor{0.2f, 0.55f, 1.f, 1.f};
    platform::Color zombieColor{0.9f, 0.2f, 0.2f, 1.f};

    /// `Init` follows whenever the screen is shown.
    void Show(bool isShown, bool isHideMain = true) override;
    /// The level controller's player role by name in capitals and by its picture, in the killer colour for `NextBot`
    /// and the human colour for every other role.
    void Init();
};

}  // namespace game
