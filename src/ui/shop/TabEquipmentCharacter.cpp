/*
 * Fills the cards of one shop tab and keeps its page number and the shop's shared page dots
 * together. Page turns arrive from the scroll view through `ChangeTab`, while `Reset` goes to page
 * 0 when the tab is opened. The dots belong to `ShopCharacter`, which is reached through
 * `GameManager`; without it the page still changes.
 */
#include "ui/shop/TabEquipmentCharacter.h"

#include <stdexcept>
#include <string>

#include "core/flow/GameManager.h"
#include "platform/widgets/PageScrollView.h"
#include "platform/widgets/RectTransform.h"
#include "ui/UiController.h"
#include "ui/shop/ItemSkinShop.h"
#include "ui/shop/ShopCharacter.h"

namespace game {

namespace {

ShopCharacter* Shop() {
    GameManager* root = GameManager::Instance();
    return root && root->uiController ? root->uiController->shopCharater.Get() : nullptr;
}

}  // namespace

void TabEquipmentCharacter::Start() {
    if (scrollViewController) scrollViewController->onPageChanged.Add(this, [this](int page) { ChangeTab(page); });
}

void TabEquipmentCharacter::Init(const std::vector<DataShop>& list, bool isRestPosTab) {
    if (isRestPosTab) {
        if (scrollViewController)
            scrollViewController->SetPage(0, false);
        else if (rectTransParent)
            rectTransParent->SetAnchoredPosition({0.f, 0.f});
        currentIndex = 0;
        maxIndex = PageCount();
    }
    // Stops before any card is filled. Fewer records than cards is allowed, and the cards left
    // over keep what they showed.
    if (list.size() > listItems.size()) {
        throw std::out_of_range("a shop tab of " + std::to_string(listItems.size()) + " cards holds " +
                                std::to_string(list.size()) + " items");
    }
    for (size_t i = 0; i < list.size(); ++i) {
        if (listItems[i]) listItems[i]->Init(list[i]);
    }
}

void TabEquipmentCharacter::Reset() {
    if (scrollViewController)
        scrollViewController->SetPage(0, false);
    else if (rectTransParent)
        rectTransParent->SetAnchoredPosition({0.f, 0.f});
    currentIndex = 0;
    // Called even if page 0 was already current, because the dots may still show another tab's
    // pages.
    if (ShopCharacter* shop = Shop()) shop->SetupTabBottom(0, PageCount());
}

void TabEquipmentCharacter::ChangeTab(int index) {
    // A repeated report of the current page changes nothing, so the dots are set up only on a real
    // turn.
    if (index == currentIndex) return;
    currentIndex = index;
    if (ShopCharacter* shop = Shop()) shop->SetupTabBottom(index, PageCount());
}

}  // namespace game
