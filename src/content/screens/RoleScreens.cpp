/*
 * Builds the role choice and the role reveal, each along the same path: create the named root, lay
 * it out from its file, add the screen component, point its fields at the laid-out widgets, then
 * store it on the controller and add StartHidden. The choice screen also pairs a scrolling window
 * with one item per offered role, and the popup and its items refer to each other.
 */
#include "content/screens/RoleScreens.h"

#include <string>

#include "content/kit/ScreenLayout.h"
#include "content/screens/StartHidden.h"
#include "content/screens/WidgetNames.h"
#include "platform/scene/GameObject.h"
#include "platform/widgets/Button.h"
#include "platform/widgets/RectMask.h"
#include "platform/widgets/RectTransform.h"
#include "platform/widgets/ScrollRect.h"
#include "platform/widgets/Scrollbar.h"
#include "platform/widgets/SpriteImage.h"
#include "platform/widgets/Text.h"
#include "ui/UiController.h"
#include "ui/screens/PopupChooseRole.h"
#include "ui/screens/RoleChooserItem.h"
#include "ui/screens/UiShowRole.h"

namespace content {

namespace {

// One name serves as the object's name and as the screen name given to WidgetNames. Callers lay
// the screen out afterwards, on a root that already carries both.
GameObject& ScreenRoot(GameObject& parent, std::string_view name) {
    GameObject& root = parent.CreateChild(std::string(name));
    WidgetNames::SetScreen(root, name);
    return root;
}

}  // namespace

void RoleScreens::BuildChooseRole(GameObject& parent, UiController& ui) {
    constexpr std::string_view kClass = "PopupChooseRole";
    GameObject& root = ScreenRoot(parent, kClass);
    const ScreenLayout layout = ScreenLayout::Build(root, std::string(kChooseFile));
    auto& popup = root.Add<PopupChooseRole>();
    WidgetNames::Wire(popup.btNoThanks, layout.Get<platform::Button>("NoThanks"), kClass, "btNoThanks");
    WidgetNames::Wire(popup.arrowLeft, layout.Get<platform::Button>("Left"), kClass, "arrowLeft");
    WidgetNames::Wire(popup.arrowRight, layout.Get<platform::Button>("Right"), kClass, "arrowRight");

    // The window clips the part of the content that lies outside it. With vertical scrolling off,
    // the content moves only sideways, tied to the bar on Track.
    GameObject& window = layout.Field("Window");
    window.Add<platform::RectMask>();
    auto& view = window.Add<platform::ScrollRect>();
    view.content = layout.Get<platform::RectTransform>("Content");
    view.vertical = false;
    auto& bar = layout.Field("Track").Add<platform::Scrollbar>();
    bar.handle = layout.Get<platform::RectTransform>("Handle");
    view.SetScrollbar(platform::ScrollAxis::Horizontal, &bar);
    popup.scrollbar = bar;

    // The layout file needs a set of entries for each offered role: for i = 1 these are Role1 for
    // the item and its button, Role1Icon and Role1Name. A longer role list therefore needs a
    // longer layout.
    for (size_t i = 0; i < PopupChooseRole::OfferedRoles().size(); ++i) {
        const std::string name = "Role" + std::to_string(i);
        auto& item = layout.Field(name).Add<RoleChooserItem>();
        WidgetNames::Wire(item.button, layout.Get<platform::Button>(name), kClass,
                          "roleChooserItems/" + std::to_string(i) + "/button");
        item.imageRole = layout.Get<platform::SpriteImage>(name + "Icon");
        item.textMesh = layout.Get<platform::Text>(name + "Name");
        item.popupChooseRole = popup;
        popup.roleChooserItems.emplace_back(item);
    }
    ui.popupChooseRole = popup;
    StartHidden::Add(root);
}

void RoleScreens::BuildShowRole(GameObject& parent, UiController& ui) {
    constexpr std::string_view kClass = "UiShowRole";
    GameObject& root = ScreenRoot(parent, kClass);
    const ScreenLayout layout = ScreenLayout::Build(root, std::string(kRevealFile));
    auto& reveal = root.Add<UiShowRole>();
    WidgetNames::Wire(reveal.txtRole, layout.Get<platform::Text>("RoleName"), kClass, "txtRole");
    reveal.imgBackground = layout.Get<platform::SpriteImage>("Shade");
    reveal.imgWeapon = layout.Get<platform::SpriteImage>("RoleIcon");
    reveal.listObjImposter = {layout.Field("YouAre"), layout.Field("Goal")};
    // The killer side's colour goes into the field called zombieColor.
    reveal.humanColor = kHumanColor;
    reveal.zombieColor = kKillerColor;
    ui.uiShowRole = reveal;
    StartHidden::Add(root);
}

}  // namespace content
