/*
 * Fills a row of event-shop cards and scrolls it. The subclasses' `Init` first rewinds the row,
 * then passes their own list from the shared `data` to `Fill`. Scrolling by hand and by arrow both
 * act on the scroll bar, whose change event decides which arrows show.
 */
#include "ui/shop/ShopEventTab.h"

#include <stdexcept>
#include <string>

#include "platform/widgets/Button.h"
#include "platform/widgets/Scrollbar.h"
#include "ui/shop/ShopEventItem.h"
#include "ui/widgets/SteppedScroll.h"

namespace game {

void ShopEventTab::Start() {
    if (scrollBar) scrollBar->onValueChanged.Add(this, [this](float value) { OnScrollBarChangeValue(value); });
    if (arrowLeft) arrowLeft->onClick.Add(this, [this] { OnClickBtnArrowLeft(); });
    if (arrowRight) arrowRight->onClick.Add(this, [this] { OnClickBtnArrowRight(); });
}

void ShopEventTab::Init() {
    if (scrollBar) scrollBar->SetValue(0.f);
    // Sets the arrows for the start position directly, without relying on the scroll bar to report
    // a change.
    SteppedScroll::ShowArrows(0.f, arrowLeft, arrowRight);
}

void ShopEventTab::Fill(const std::vector<ItemEventData>& list) {
    // Checked before the loop, so a short list leaves no card half updated. Records beyond the
    // last card are ignored.
    if (list.size() < shopItems.size()) {
        throw std::out_of_range("an event-shop tab of " + std::to_string(shopItems.size()) + " cards has " +
                                std::to_string(list.size()) + " records");
    }
    for (size_t i = 0; i < shopItems.size(); ++i) {
        if (shopItems[i]) shopItems[i]->Init(list[i]);
    }
}

void ShopEventTab::OnScrollBarChangeValue(float value) {
    SteppedScroll::ShowArrows(value, arrowLeft, arrowRight);
}

void ShopEventTab::OnClickBtnArrowLeft() {
    if (!scrollBar) return;
    // The number of card-wide moves from one end to the other: 8 cards with 3 in view leave 5.
    const int steps = int(shopItems.size()) - kCardsInView;
    SteppedScroll::MoveTo(*this, *scrollBar, SteppedScroll::LeftTarget(scrollBar->Value(), steps), currentTween);
}

void ShopEventTab::OnClickBtnArrowRight() {
    if (!scrollBar) return;
    const int steps = int(shopItems.size()) - kCardsInView;
    SteppedScroll::MoveTo(*this, *scrollBar, SteppedScroll::RightTarget(scrollBar->Value(), steps), currentTween);
}

void TabNextbot::Init() {
    ShopEventTab::Init();
    if (data) Fill(data->nextbotDatas);
}

void TabRoblox::Init() {
    ShopEventTab::Init();
    if (data) Fill(data->robloxDatas);
}

}  // namespace game
