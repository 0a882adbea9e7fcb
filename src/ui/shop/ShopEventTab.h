#pragma once

#include <memory>
#include <vector>

#include "core/PlatformTypes.h"
#include "platform/scene/Component.h"
#include "platform/scene/Ref.h"
#include "platform/tween/Tween.h"
#include "ui/shop/ShopEventData.h"

namespace platform {
class Scrollbar;
}

namespace game {

class ShopEventItem;

/// A tab of the event shop: a row of cards under a horizontal scroll bar, moved card by card by two arrows.
class ShopEventTab : public platform::Component {
public:
    /// Cards in view at once, by which one arrow press moves the row.
    static constexpr int kCardsInView = 3;

    std::vector<platform::Ref<ShopEventItem>> shopItems;
    std::shared_ptr<ShopEventData> data;
    platform::Ref<platform::Scrollbar> scrollBar;
    platform::Ref<platform::Button> arrowLeft;
    platform::Ref<platform::Button> arrowRight;
    platform::Tween currentTween;

    /// Back to the first cards, then each kind fills its cards from its own list; a list shorter than the cards is a
    /// content error (`std::out_of_range`).
    virtual void Init();
    void OnScrollBarChangeValue(float value);
    void OnClickBtnArrowLeft();
    void OnClickBtnArrowRight();

protected:
    void Start() override;
    void Fill(const std::vector<ItemEventData>& list);
};

/// The tab of `NextBot` faces.
class TabNextbot final : public ShopEventTab {
public:
    void Init() override;
};

/// The tab of themed skins.
class TabRoblox final : public ShopEventTab {
public:
    void Init() override;
};

}  // namespace game
