#include "content/screens/MasterScreens.h"

#include "content/kit/ScreenLayout.h"
#include "content/screens/InLevelPanel.h"
#include "content/screens/StartHidden.h"
#include "core/audio/SoundData.h"
#include "core/audio/SoundManager.h"
#include "core/flow/GameManager.h"
#include "platform/widgets/Button.h"
#include "platform/widgets/Text.h"
#include "ui/UiController.h"
#include "ui/ingame/UILevelInfo.h"
#include "ui/popup/PopupDialogCanvas.h"
#include "ui/popup/WaitingCanvas.h"
#include "ui/screens/UIPauseGame.h"
#include "ui/screens/UiMainLobby.h"
#include "ui/screens/UiShowRole.h"

namespace content {

namespace {

/// A screen's object below `parent`, laid out from `file`.
std::pair<GameObject*, ScreenLayout> Screen(GameObject& parent, std::string name, std::string_view file) {
    GameObject& root = parent.CreateChild(std::move(name));
    return {&root, ScreenLayout::Build(root, "screens/" + std::string(file) + ".json")};
}

/// The screen's class on its object, and the object hidden once it has started.
template <class T>
T& Finish(GameObject& root) {
    auto& screen = root.Add<T>();
    StartHidden::Add(root);
    return screen;
}

}  // namespace

void MasterScreens::Build(GameObject& parent, UiController& ui) {
    InLevelPanel::BuildControls(parent, ui);
    InLevelPanel::BuildHud(parent, ui);

    {
        auto [root, layout] = Screen(parent, "UILevelInfo", "levelinfo");
        ui.levelInfoDisplay = Finish<UILevelInfo>(*root);
    }
    {
        auto [root, layout] = Screen(parent, "UiMainLobby", "lobby");
        ui.uiMainLobby = Finish<UiMainLobby>(*root);
        layout.Get<platform::Button>("Play").onClick.Add(root, [] {
            SoundManager* sound = SoundManager::Instance();
            if (sound && sound->soundData) sound->PlayFxSound(sound->soundData->AudioClickStart);
            if (GameManager* game = GameManager::Instance()) game->StartCurrentLevel();
        });
    }
    {
        auto [root, layout] = Screen(parent, "UICoin", "coins");
        ui.uiCoin = *root;
        root->SetActive(false);
    }
    {
        auto [root, layout] = Screen(parent, "UiShowRole", "showrole");
        ui.uiShowRole = Finish<UiShowRole>(*root);
    }
    {
        auto [root, layout] = Screen(parent, "UIPauseGame", "pause");
        auto& pause = Finish<UIPauseGame>(*root);
        pause.resumeBtn = layout.Get<platform::Button>("Resume");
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
        popup.text = layout.Get<platform::Text>("Message");
        popup.btnClose = layout.Get<platform::Button>("Close");
    });
}

Template MasterScreens::WaitingTemplate() {
    return Template(std::string(WaitingCanvas::kSingleton.name), [](GameObject& root) {
        const ScreenLayout layout = ScreenLayout::Build(root, "screens/waiting.json");
        root.Add<WaitingCanvas>().text = layout.Get<platform::Text>("Message");
    });
}

}  // namespace content
