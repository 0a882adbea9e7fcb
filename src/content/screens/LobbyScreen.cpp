#include "content/screens/LobbyScreen.h"

#include "content/kit/ScreenLayout.h"
#include "content/screens/StartHidden.h"
#include "content/screens/WidgetNames.h"
#include "platform/scene/GameObject.h"
#include "platform/widgets/Button.h"
#include "platform/widgets/RectTransform.h"
#include "platform/widgets/Text.h"
#include "ui/UiController.h"
#include "ui/screens/UiMainLobby.h"

namespace content {

namespace {

constexpr float kPlaySlotScale = 0.45f;

}  // namespace

GameObject& LobbyScreen::Build(GameObject& parent, UiController& ui) {
    GameObject& root = parent.CreateChild("UiMainLobby");
    WidgetNames::SetScreen(root, "UiMainLobby");
    const ScreenLayout layout = ScreenLayout::Build(root, std::string(kFile));
    auto& lobby = root.Add<UiMainLobby>();
    constexpr std::string_view kClass = "UiMainLobby";
    WidgetNames::Wire(lobby.btnHide, layout.Get<platform::Button>("Play"), kClass, "btnHide");
    WidgetNames::Wire(lobby.btnSkin, layout.Get<platform::Button>("Shop"), kClass, "btnSkin");
    WidgetNames::Wire(lobby.btnShop, layout.Get<platform::Button>("Event"), kClass, "btnShop");
    WidgetNames::Wire(lobby.btnLuckySpin, layout.Get<platform::Button>("Wheel"), kClass, "btnLuckySpin");
    WidgetNames::Wire(lobby.btnGift, layout.Get<platform::Button>("Gift"), kClass, "btnGift");
    WidgetNames::Wire(lobby.txtCurrentLevel, layout.Get<platform::Text>("LevelText"), kClass, "txtCurrentLevel");
    // The play label's rectangle is given in the units of a larger frame than this screen's, so its slot is drawn
    // smaller: both of its sizes then leave the side panels clear from 4:3 to 21:9.
    lobby.txtBtnPlay = layout.Get<platform::RectTransform>("PlaySlot");
    layout.Field("PlaySlot").SetLocalScale(Vec3(kPlaySlotScale));
    // The scene's own bindings: the character shop and the gift box have no wiring of the lobby's.
    lobby.btnSkin->onClick.Add(&lobby, [&lobby] { lobby.OnClickShopSkin(); });
    lobby.btnGift->onClick.Add(&lobby, [&lobby] { lobby.OnClickBtnGift(); });
    ui.uiMainLobby = lobby;
    StartHidden::Add(root);
    return root;
}

}  // namespace content
