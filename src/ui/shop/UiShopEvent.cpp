/*
 * Runs the event shop screen: `Init` prepares every tab and the gallery picture part, then selects
 * the first tab through the same path as a press. `btnTabs` and `tabs` are matched by index, so
 * they need the same order and length. Going back closes this screen and then shows the main
 * lobby.
 */
#include "ui/shop/UiShopEvent.h"

#include "core/audio/SoundManager.h"
#include "core/flow/GameManager.h"
#include "platform/scene/GameObject.h"
#include "platform/widgets/Button.h"
#include "ui/UiController.h"
#include "ui/screens/UiMainLobby.h"
#include "ui/shop/LoadImages.h"
#include "ui/shop/ShopEventTab.h"

namespace game {

namespace {

/// The mark of a tab button that shows while its tab is not selected.
platform::GameObject* MarkOf(const platform::Ref<platform::Button>& button) {
    // The mark is the button's second child, so the child order in the scene matters; a button
    // with fewer than two children has no mark.
    return button && button->Node().ChildCount() > 1 ? &button->Node().Child(1) : nullptr;
}

}  // namespace

void UiShopEvent::Start() {
    if (btnBack) btnBack->onClick.Add(this, [this] { OnClickBtnBack(); });
    for (int i = 0; i < int(btnTabs.size()); ++i) {
        // `i` is captured by value, so each button keeps its own index after the loop ends.
        if (btnTabs[size_t(i)]) btnTabs[size_t(i)]->onClick.Add(this, [this, i] { OnClickBtnTab(i); });
    }
}

void UiShopEvent::Init() {
    for (const auto& tab : tabs) {
        if (tab) tab->Init();
    }
    if (loadImages) loadImages->Init();
    OnClickBtnTab(kFirstTab);
}

void UiShopEvent::OnClickBtnTab(int index) {
    for (const auto& button : btnTabs) {
        if (platform::GameObject* mark = MarkOf(button)) mark->SetActive(true);
    }
    for (const auto& tab : tabs) {
        if (tab) tab->Node().SetActive(false);
    }
    if (platform::GameObject* mark = MarkOf(btnTabs.at(size_t(index)))) mark->SetActive(false);
    ShopEventTab& shown = *tabs.at(size_t(index));
    // Refilled on every switch and before it is shown, so the cards appear with current ownership
    // and coins, at the start of the row.
    shown.Init();
    shown.Node().SetActive(true);
}

void UiShopEvent::OnClickBtnBack() {
    OnBackPressed();
    GameManager* root = GameManager::Instance();
    if (root && root->uiController && root->uiController->uiMainLobby) {
        root->uiController->uiMainLobby->Show(true, true);
    }
    if (SoundManager* sound = SoundManager::Instance()) sound->PlaySoundButton();
}

}  // namespace game
