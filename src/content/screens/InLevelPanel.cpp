/*
 * Builds the in-level controls and the player's HUD from their screen files and hands their parts
 * to the registry. Both builders keep one order: make a root, lay it out, put components on the
 * named fields, fill `ui`, and have the root hidden after its start. The thumb stick also goes to
 * the input manager. The bonus buttons later find the rewarded buttons through the registry's
 * `playerControllerCanvas`.
 */
#include "content/screens/InLevelPanel.h"

#include "characters/control/PlayerController.h"
#include "characters/control/PlayerHUD.h"
#include "content/kit/ScreenLayout.h"
#include "content/screens/StartHidden.h"
#include "content/screens/WidgetNames.h"
#include "core/input/InputManager.h"
#include "core/input/RotationJoystick.h"
#include "core/input/TouchButton.h"
#include "platform/widgets/Button.h"
#include "platform/widgets/Joystick.h"
#include "platform/widgets/KeyTap.h"
#include "platform/widgets/LookArea.h"
#include "platform/widgets/RectTransform.h"
#include "platform/widgets/SpriteImage.h"
#include "platform/widgets/Text.h"
#include "ui/UiController.h"

namespace content {

namespace {

/// Canvas units that the thumb moves from where it landed for a full push.
constexpr float kStickRadius = 110.f;

// Uses the field's own picture as the button's target image, so the picture belongs on the same
// object as the button and not on a child.
TouchButton& AddTouchButton(const ScreenLayout& layout, std::string_view name) {
    GameObject& object = layout.Field(name);
    auto& button = object.Add<TouchButton>();
    button.targetImage = object.Get<platform::SpriteImage>();
    return button;
}

// Ties the key to the button itself, so that key and thumb share one button and its one handler.
TouchButton& AddTouchButton(const ScreenLayout& layout, std::string_view name, platform::Key key) {
    TouchButton& button = AddTouchButton(layout, name);
    platform::BindKeyTap(key, button);
    return button;
}

}  // namespace

GameObject& InLevelPanel::BuildControls(GameObject& parent, UiController& ui) {
    GameObject& root = parent.CreateChild("Controls");
    const ScreenLayout layout = ScreenLayout::Build(root, std::string(kControlsFile));

    auto& stick = layout.Field("MoveArea").Add<platform::Joystick>();
    stick.background = layout.Get<platform::RectTransform>("StickRing");
    stick.handle = layout.Get<platform::RectTransform>("StickKnob");
    stick.radius = kStickRadius;
    // The input manager gets the address of a component of this screen, so it has to be told again
    // whenever the controls are rebuilt.
    InputManager::SetJoystick(&stick);
    auto& look = layout.Field("LookArea").Add<RotationJoystick>();
    look.lookArea = layout.Field("LookArea").Add<platform::LookArea>();

    // The panel has an object of its own below the root, so it can be shown and hidden while the
    // stick and the look area stay in use.
    GameObject& buttons = layout.Field("Buttons");
    auto& panel = buttons.Add<PlayerController>();
    panel.JumpButton = AddTouchButton(layout, "Jump", kJumpKey);
    panel.ReloadButton = AddTouchButton(layout, "Reload", kReloadKey);
    panel.SwitchWeaponButton = AddTouchButton(layout, "Switch", kSwitchKey);
    // The rewarded buttons are for a thumb alone: a video is never one key away.
    panel.BuffMagazineButton = AddTouchButton(layout, "Magazine");
    panel.VisionButton = AddTouchButton(layout, "Vision");
    panel.InvisibleButton = AddTouchButton(layout, "Invisible");
    GameObject& crosshair = layout.Field("Crosshair");
    panel.crosshair = crosshair;

    // Only the key is bound here; what a press does is left to whoever takes the button from the
    // registry.
    auto& pause = layout.Get<platform::Button>("Pause");
    platform::BindKeyTap(kPauseKey, pause);

    ui.canvasController = root;
    ui.playerControllerCanvas = buttons;
    ui.crosshair = crosshair;
    ui.objJoyStick = layout.Field("MoveArea");
    ui.pauseButton = pause;
    // The root is left active until its components have started, and only then hidden.
    StartHidden::Add(root);
    return root;
}

// Answers the root because the radar and the compass are built below it and show and hide with it.
GameObject& InLevelPanel::BuildHud(GameObject& parent, UiController& ui) {
    GameObject& root = parent.CreateChild("PlayerHUD");
    const ScreenLayout layout = ScreenLayout::Build(root, std::string(kHudFile));
    auto& hud = root.Add<PlayerHUD>();
    WidgetNames::SetScreen(root, "PlayerHUD");
    hud.healthImg = layout.Get<platform::SpriteImage>("HealthFill");
    WidgetNames::Wire(hud.healthTxt, layout.Get<platform::Text>("HealthText"), "PlayerHUD", "healthTxt");
    hud.gunMagazineSection = layout.Field("Magazine");
    hud.gunLoadImg = layout.Get<platform::SpriteImage>("BulletsFill");
    WidgetNames::Wire(hud.gunLoadTxt, layout.Get<platform::Text>("BulletText"), "PlayerHUD", "gunLoadTxt");
    ui.playerHUD = hud;
    StartHidden::Add(root);
    return root;
}

}  // namespace content
