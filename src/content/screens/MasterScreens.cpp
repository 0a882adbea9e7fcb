/*
 * Builds the master scene's screens below one parent, entering each in the registry as it is made,
 * and supplies the templates of two overlays that are not part of the registry. The controls, the
 * HUD and the meta screens come from builders of their own; the rest are laid out here, each in
 * its own block so that the names `root` and `layout` can be used again. The lobby has to be made
 * before its extra buttons, which follow it.
 */
#include "content/screens/MasterScreens.h"

#include "content/kit/ScreenLayout.h"
#include "content/screens/AwarenessHud.h"
#include "content/screens/InLevelPanel.h"
#include "content/screens/MetaScreens.h"
#include "content/screens/ScreenParts.h"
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

void MasterScreens::Build(GameObject& parent, UiController& ui) {
    InLevelPanel::BuildControls(parent, ui);
    // The HUD's root goes straight on as the parent of the radar and the compass.
    AwarenessHud::Build(InLevelPanel::BuildHud(parent, ui));
    MetaScreens::Build(parent, ui);

    {
        auto [root, layout] = Screen(parent, "UILevelInfo", "levelinfo");
        // The panel shows and hides by its canvas alone, so its object stays active and it keeps counting.
        auto& info = root->Add<UILevelInfo>();
        WidgetNames::Wire(info.timeTxt, layout.Get<platform::Text>("Clock"), "UILevelInfo", "timeTxt");
        WidgetNames::Wire(info.humanCountTxt, layout.Get<platform::Text>("Humans"), "UILevelInfo", "humanCountTxt");
        WidgetNames::Wire(info.zombieCountTxt, layout.Get<platform::Text>("Killers"), "UILevelInfo", "zombieCountTxt");
        info.canvas = layout.GetCanvas();
        // `Show` works through the canvas, so the canvas has to be set before this call. The panel
        // is hidden here and now, not after its start like the other screens.
        info.Show(false);
        ui.levelInfoDisplay = info;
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
        auto [root, layout] = Screen(parent, "UiMainLobby", "lobby");
        auto& lobby = Finish<UiMainLobby>(*root);
        ui.uiMainLobby = lobby;
        // The play button's action is bound here by hand, with the lobby as the handler's owner;
        // the handler refers to the lobby component itself, not to its screen.
        layout.Get<platform::Button>("Play").onClick.Add(&lobby, [&lobby] { lobby.OnClickBtnPlay(); });
        // Needs the lobby's root to be in place below `parent`, because the extra buttons become a
        // screen beside it.
        MetaScreens::BuildLobbyButtons(*root, ui);
    }
    {
        auto [root, layout] = Screen(parent, "UiShowRole", "showrole");
        auto& reveal = Finish<UiShowRole>(*root);
        WidgetNames::Wire(reveal.txtRole, layout.Get<platform::Text>("RoleName"), "UiShowRole", "txtRole");
        ui.uiShowRole = reveal;
    }
    {
        auto [root, layout] = Screen(parent, "Loading", "loading");
        ui.loading = *root;
        // No component is added to this screen, so nothing has to start first and it can be turned
        // off at once.
        root->SetActive(false);
    }
}

Template MasterScreens::DialogTemplate() {
    // The name comes from the popup class's own `kSingleton`, so the template and the class cannot
    // drift apart. The function is kept and run on the root of the object being made, so it must
    // not refer to anything local to this method.
    return Template(std::string(PopupDialogCanvas::kSingleton.name), [](GameObject& root) {
        const ScreenLayout layout = ScreenLayout::Build(root, "screens/dialog.json");
        auto& popup = root.Add<PopupDialogCanvas>();
        WidgetNames::SetScreen(root, "PopupDialogCanvas");
        WidgetNames::Wire(popup.text, layout.Get<platform::Text>("Message"), "PopupDialogCanvas", "text");
        WidgetNames::Wire(popup.btnClose, layout.Get<platform::Button>("Close"), "PopupDialogCanvas", "btnClose");
    });
}

// Made in the same way as the dialog, but with a message alone: it wires no close button.
Template MasterScreens::WaitingTemplate() {
    return Template(std::string(WaitingCanvas::kSingleton.name), [](GameObject& root) {
        const ScreenLayout layout = ScreenLayout::Build(root, "screens/waiting.json");
        auto& waiting = root.Add<WaitingCanvas>();
        WidgetNames::SetScreen(root, "WaitingCanvas");
        WidgetNames::Wire(waiting.text, layout.Get<platform::Text>("Message"), "WaitingCanvas", "text");
    });
}

}  // namespace content
