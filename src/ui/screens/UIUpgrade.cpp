/*
 * Chooses which upgrade items the lobby offers each time the panel is enabled. Everything is
 * hidden first, then the display level decides between no items, all of them, or a draw from a bag
 * of indices that lives on between openings.
 */
#include "ui/screens/UIUpgrade.h"

#include <algorithm>

#include "core/flow/GameManager.h"
#include "core/util/ListUlti.h"
#include "platform/scene/GameObject.h"
#include "ui/screens/UIUpgradeItem.h"

namespace game {

void UIUpgrade::Awake() {
    for (const auto& item : items) {
        if (item) item->panel = this;
    }
    RefillBag();
}

void UIUpgrade::RefillBag() {
    excludeTypes.clear();
    for (int i = 0; i < kBagSize; ++i) excludeTypes.push_back(i);
}

void UIUpgrade::OnEnable() {
    HideAllItems();
    const GameManager* game = GameManager::Instance();
    const int displayLevel = game ? game->GetDataLevel().displayLevel : 0;
    if (displayLevel <= kNoOfferLevel) return;
    if (displayLevel >= kAllItemsLevel) {
        for (const auto& item : items) {
            if (item) item->Node().SetActive(true);
        }
        return;
    }
    for (int draw = 0; draw < kDraws; ++draw) {
        if (excludeTypes.empty()) RefillBag();
        // An index leaves the bag when drawn: if one opening shows 2 and 0, the next shows 1 and
        // 3, and the one after refills. As kBagSize is a multiple of kDraws, the bag never runs
        // out between the two draws of one opening, so they differ.
        const size_t index = size_t(ListUlti::TakeRandom(excludeTypes));
        if (index < items.size() && items[index]) items[index]->Node().SetActive(true);
    }
}

void UIUpgrade::HideAllItems() {
    for (const auto& item : items) {
        if (item) item->Node().SetActive(false);
    }
}

void UIUpgrade::InitAll() {
    for (const auto& item : items) {
        if (item) item->Init();
    }
}

}  // namespace game
