#pragma once

#include <vector>

#include "core/PlatformTypes.h"
#include "platform/scene/Component.h"
#include "platform/scene/Ref.h"

namespace game {

/// One page dot below a content tab of the character shop.
class ElementTabBottom : public platform::Component {
public:
    platform::Ref<platform::SpriteImage> imgIcon;
    std::vector<SpritePtr> listSprTab;  ///< The current page's sprite, then the others'.

    void Setup(bool isActiveTab);
};

}  // namespace game
