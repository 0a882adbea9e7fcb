#pragma once

#include <vector>

#include "core/PlatformTypes.h"
#include "platform/scene/Component.h"
#include "platform/scene/Ref.h"
#include "ui/shop/DataShopSkin.h"

namespace platform {
class PageScrollView;
}

namespace game {

class ItemSkinShop;

/// A content tab of the character shop: pages of cards of one kind that the player flicks through, with page dots.
class TabEquipmentCharacter : public platform::Component {
public:
    std::vector<platform::Ref<platform::RectTransform>> listPageItems;  ///< One per page.
    platform::Ref<platform::RectTransform> rectTransParent;             ///< The scrolled content.
    platform::Ref<platform::PageScrollView> scrollViewController;
    /// The cards in order; subclasses name them by kind.
    std::vector<platform::Ref<ItemSkinShop>> listItems;
    int currentIndex = 0;  ///< The page shown.
    int maxIndex = 0;

    /// Fills card i from `list[i]`; with `isRestPosTab` back to the first page. More records than cards is a content
    /// error (`std::out_of_range`).
    virtual void Init(const std::vector<DataShop>& list, bool isRestPosTab);
    /// Back to the first page, with its dots.
    void Reset();
    /// The scroll view turned to page `index`.
    void ChangeTab(int index);
    int PageCount() const { return int(listPageItems.size()); }

protected:
    void Start() override;
};

/// The hat tab.
class TabHat final : public TabEquipmentCharacter {};
/// The skin tab.
class TabContentSkin final : public TabEquipmentCharacter {};
/// The pet tab.
class TabContentPet final : public TabEquipmentCharacter {};
/// The skill tab.
class TabContentSkill final : public TabEquipmentCharacter {};

}  // namespace game
