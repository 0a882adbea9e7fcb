#pragma once

#include "core/PlatformTypes.h"
#include "platform/scene/Component.h"
#include "platform/scene/Ref.h"

namespace game {

class ShopCharacter;

/// The character shop's tabs; the value is the tab's index in the screen's tab lists.
enum class TypeTabShopCharacter : int { HAT = 0, SKIN = 1, PET = 2, SKILL = 3 };

/// A button on top of the character shop that switches to its content tab.
class TabTopShopCharacter : public platform::Component {
public:
    TypeTabShopCharacter type = TypeTabShopCharacter::HAT;
    platform::Ref<platform::Button> btnTab;
    platform::Ref<platform::SpriteImage> imgButton;
    platform::Ref<ShopCharacter> shopController;

    void OnClickBtnTab();
    void ActiveTab() {}
    void DisableTab() {}

private:
    void Start() override;
};

}  // namespace game
