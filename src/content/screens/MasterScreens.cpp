#include "content/screens/MasterScreens.h"

#include "content/kit/ScreenLayout.h"
#include "content/screens/AwarenessHud.h"
#include "content/screens/InLevelPanel.h"
#include "content/screens/ServiceScreens.h"
#include "content/screens/StartHidden.h"
#include "content/screens/WidgetNames.h"
#include "core/audio/SoundData.h"
#include "core/audio/SoundManager.h"
#include "core/flow/GameManager.h"
#include "core/level/LevelManager.h"
#include "platform/widgets/Button.h"
#include "platform/widgets/Text.h"
#include "ui/UiController.h"
#include "ui/ingame/UILevelInfo.h"
#include "ui/popup/PopupDialogCanvas.h"
#include "ui/popup/WaitingCanvas.h"
#include "ui/screens/PopupChooseRole.h"
#include "ui/screens/ReloadGun.h"
#include "ui/screens/UIPauseGame.h"
#include "ui/screens/UIUpgrade.h"
#include "ui/screens/UiLose.h"
#include "ui/screens/UiMainLobby.h"
#include "ui/screens/UiShowRole.h"
#include "ui/screens/UiWin.h"

namespace content {

namespace {

/// A screen's object below `parent`, laid out from `file`. The object is named after the screen's class (a screen of
/// no class of its own, after its field of the registry), and its widgets' names begin with that name.
std::pair<GameObject*, ScreenLayout> Screen(GameObject& parent, std::string name, std::string_view file) {
    GameObject& root = parent.CreateChild(std::move(name));
    WidgetNames::SetScreen(root, root.name);
    return {&root, ScreenLayout::Build(root, "screens/" + std::string(file) + ".json")};
}

/// The screen's class on its object, and the object hidden once it has started.
template <class T>
T& Finish(GameObject& root) {
    auto& screen = root.Add<T>();
    StartHidden::Add(root);
    return screen;
}

/// A level-end button: closes its screen and loads the level that the record now names, after the interstitial of
/// `placement`.
void BindLeave(platform::Button& button, UICanvas& screen, std::string placement) {
    button.onClick.Add(&screen, [&screen, placement = std::move(placement)] {
        screen.Show(false, true);
        if (GameManager* game = GameManager::Instance()) {
            game->ShowInterAdsEndGame(placement);
            game->LoadLevel();
        }
    });
}

/// The first level's revive needs no video, so the lose screen's button brings the player back at once there.
void BindFreeRevive(platform::Button& button, UICanvas& screen) {
    button.onClick.Add(&screen, [&screen] {
        GameManager* game = GameManager::Instance();
        if (!game || game->GetDataLevel().displayLevel != 1) return;
        if (LevelManager* level = LevelManager::Instance()) level->ResetTimeShowAd();
        screen.Show(false, true);
        game->Revive();
    });
}

}  // namespace

void MasterScreens::Build(GameObject& parent, UiController& ui) {
    InLevelPanel::BuildControls(parent, ui);
    AwarenessHud::Build(InLevelPanel::BuildHud(parent, ui));

    {
        auto [root, layout] = Screen(parent, "UILevelInfo", "levelinfo");
        // The panel shows and hides by its canvas alone, so its object stays active and it keeps counting.
        auto& info = root->Add<UILevelInfo>();
        WidgetNames::Wire(info.timeTxt, layout.Get<platform::Text>("Clock"), "UILevelInfo", "timeTxt");
        WidgetNames::Wire(info.humanCountTxt, layout.Get<platform::Text>("Humans"), "UILevelInfo", "humanCountTxt");
        WidgetNames::Wire(info.zombieCountTxt, layout.Get<platform::Text>("Killers"), "UILevelInfo", "zombieCountTxt");
        info.canvas = layout.GetCanvas();
        info.Show(false);
        ui.levelInfoDisplay = info;
    }
    {
        auto [root, layout] = Screen(parent, "UIUpgrade", "upgrade");
        ui.uiUpgrade = Finish<UIUpgrade>(*root);
    }
    {
        auto [root, layout] = Screen(parent, "ReloadGun", "reload");
        ui.reloadGunMinigame = Finish<ReloadGun>(*root);
    }
    {
        auto [root, layout] = Screen(parent, "PopupChooseRole", "chooserole");
        ui.popupChooseRole = Finish<PopupChooseRole>(*root);
    }
    {
        auto [root, layout] = Screen(parent, "UiWin", "win");
        auto& win = Finish<UiWin>(*root);
        WidgetNames::Wire(win.btnCollectGold, layout.Get<platform::Button>("Next"), "UiWin", "btnCollectGold");
        WidgetNames::Wire(win.btnX3Coin, layout.Get<platform::Button>("Multiply"), "UiWin", "btnX3Coin");
        WidgetNames::Wire(win.txtCoin, layout.Get<platform::Text>("Coins"), "UiWin", "txtCoin");
        WidgetNames::Wire(win.txtCoinBonus, layout.Get<platform::Text>("MultipliedCoins"), "UiWin", "txtCoinBonus");
        BindLeave(*win.btnCollectGold, win, "end_game_win");
        ServiceScreens::BuildPromotionPanel(*root);
        ui.uiWin = win;
    }
    {
        auto [root, layout] = Screen(parent, "UiLose", "lose");
        auto& lose = Finish<UiLose>(*root);
        BindLeave(layout.Get<platform::Button>("Retry"), lose, "end_game_lose");
        BindFreeRevive(layout.Get<platform::Button>("Revive"), lose);
        ServiceScreens::BuildPromotionPanel(*root);
        ui.uiLose = lose;
    }
    {
        auto [root, layout] = Screen(parent, "UiMainLobby", "lobby");
        auto& lobby = Finish<UiMainLobby>(*root);
        ui.uiMainLobby = lobby;
        layout.Get<platform::Button>("Play").onClick.Add(&lobby, [&lobby] { lobby.OnClickBtnPlay(); });
    }
    {
        auto [root, layout] = Screen(parent, "UICoin", "coins");
        ui.uiCoin = *root;
        root->SetActive(false);
    }
    {
        auto [root, layout] = Screen(parent, "UiShowRole", "showrole");
        auto& reveal = Finish<UiShowRole>(*root);
        WidgetNames::Wire(reveal.txtRole, layout.Get<platform::Text>("RoleName"), "UiShowRole", "txtRole");
        ui.uiShowRole = reveal;
    }
    {
        auto [root, layout] = Screen(parent, "UIPauseGame", "pause");
        auto& pause = Finish<UIPauseGame>(*root);
        WidgetNames::Wire(pause.resumeBtn, layout.Get<platform::Button>("Resume"), "UIPauseGame", "resumeBtn");
        layout.Get<platform::Button>("Home").onClick.Add(&pause, [&pause] {
            pause.OnBackPressed();
            if (SoundManager* sound = SoundManager::Instance()) sound->PlaySoundButton();
            if (GameManager* game = GameManager::Instance()) {
                game->ShowInterAdsEndGame("end_game_lose");
                game->QuitLevel();
            }
        });
        ui.uiPauseGame = pause;
    }
    {
        auto [root, layout] = Screen(parent, "Loading", "loading");
        ui.loading = *root;
        root->SetActive(false);
    }
}

Template MasterScreens::DialogTemplate() {
    return Template(std::string(PopupDialogCanvas::kSingleton.name), [](GameObject& root) {
        const ScreenLayout layout = ScreenLayout::Build(root, "screens/dialog.json");
        auto& popup = root.Add<PopupDialogCanvas>();
        WidgetNames::SetScreen(root, "PopupDialogCanvas");
        WidgetNames::Wire(popup.text, layout.Get<platform::Text>("Message"), "PopupDialogCanvas", "text");
        WidgetNames::Wire(popup.btnClose, layout.Get<platform::Button>("Close"), "PopupDialogCanvas", "btnClose");
    });
}

Template MasterScreens::WaitingTemplate() {
    return Template(std::string(WaitingCanvas::kSingleton.name), [](GameObject& root) {
        const ScreenLayout layout = ScreenLayout::Build(root, "screens/waiting.json");
        auto& waiting = root.Add<WaitingCanvas>();
        WidgetNames::SetScreen(root, "WaitingCanvas");
        WidgetNames::Wire(waiting.text, layout.Get<platform::Text>("Message"), "WaitingCanvas", "text");
    });
}

}  // namespace content
