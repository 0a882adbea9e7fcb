/*
 * Lays out the side bonus buttons, gives each its bonus component, and then adds components to the
 * rewarded buttons of the in-level panel. The eye bonus and the vision button share one pair of
 * pipelines: the one in use at build time and a copy that differs only in its see-through layers.
 * A guard on the screen's root checks the player's role every frame and withholds the weapon
 * controls from a player who is not human. The panel is reached through the registry, so the
 * controls have to be built first; without them the side buttons are still made, but the panel's
 * buttons get nothing.
 */
#include "content/screens/BonusButtons.h"

#include <memory>

#include "characters/Character.h"
#include "characters/control/PlayerController.h"
#include "content/kit/ScreenLayout.h"
#include "content/screens/WidgetNames.h"
#include "core/Layers.h"
#include "core/input/TouchButton.h"
#include "core/level/EnumUti.h"
#include "platform/render/RenderSettings.h"
#include "platform/scene/GameObject.h"
#include "platform/tween/Tweens.h"
#include "platform/widgets/Button.h"
#include "platform/widgets/RectTransform.h"
#include "platform/widgets/SpriteImage.h"
#include "platform/widgets/Text.h"
#include "ui/UiController.h"
#include "ui/bonus/BonusGrants.h"
#include "ui/bonus/BuffMagazineButton.h"
#include "ui/bonus/EyeBonus.h"
#include "ui/bonus/InvisibleBonusUI.h"
#include "ui/bonus/InvisibleButton.h"
#include "ui/bonus/StealthUI.h"
#include "ui/bonus/VisionButton.h"
#include "ui/bonus/WeaponBonusUI.h"

namespace content {

namespace {

/// Changing sides in mid-match can leave it undecidable, so a player who is not human can neither switch weapons
/// nor take the weapon bonus, which makes a human of whoever takes it.
class HumanOnlyControls : public platform::Component {
public:
    platform::Ref<TouchButton> switchButton;
    platform::Ref<WeaponBonusUI> weaponBonus;

private:
    // Asks for the role anew every frame instead of waiting for an event. With no player at all
    // `isHuman` is false, so both controls are withheld then too.
    void LateUpdate() override {
        const Character* player = BonusGrants::Player();
        const bool isHuman = player && EnumUti::IsHuman(player->GetRole());
        if (switchButton && !isHuman && switchButton->Node().IsActiveSelf()) switchButton->Node().SetActive(false);
        if (switchButton && isHuman && !switchButton->Node().IsActiveSelf()) switchButton->Node().SetActive(true);
        WeaponBonusUI* bonus = weaponBonus.Get();
        // By now the switch button has been dealt with, so a missing weapon bonus does not stop
        // that half of the guard.
        if (!bonus || !bonus->button) return;
        bonus->button->interactable = isHuman;
        if (isHuman) return;
        // A running tween would go on moving the button after it was put away, so it is stopped
        // first. A weapon button resting at x = 275 jumps to -520 in one frame and keeps its y;
        // from then on the comparison finds it in place and nothing is done.
        auto* rect = bonus->Node().Get<platform::RectTransform>();
        if (rect && rect->AnchoredPosition().x != bonus->hideX) {
            platform::tween::Kill(*rect);
            rect->SetAnchoredPosition({bonus->hideX, rect->AnchoredPosition().y});
        }
    }
};

/// The side button's video mark is its first child, ahead of its label.
/// `column` 0 is the one at the edge.
template <class T>
T& SideButton(const ScreenLayout& layout, std::string_view name, std::string_view field, int column) {
    GameObject& object = layout.Field(name);
    auto& bonus = object.Add<T>();
    WidgetNames::Wire(bonus.button, layout.Get<platform::Button>(name), "Bonus", field);
    // The mark is looked up by the button's name plus "Ad", so a button "Eye" needs a field
    // "EyeAd" in the layout file.
    layout.Field(std::string(name) + "Ad").SetSiblingIndex(0);
    // Column 0 is shown at 40 and column 1 at 40 + 235 = 275; both columns hide at the same x.
    bonus.showX = BonusButtons::kShownX + float(column) * BonusButtons::kColumnStep;
    bonus.hideX = BonusButtons::kHiddenX;
    return bonus;
}

}  // namespace

void BonusButtons::Build(GameObject& parent, UiController& ui) {
    const auto normal = platform::RenderSettings::Pipeline();
    auto seeThrough = std::make_shared<platform::RenderPipeline>(*normal);
    seeThrough->seeThroughLayers = platform::MaskOf(layers::kEnemyBody);

    GameObject& root = parent.CreateChild("Bonus");
    WidgetNames::SetScreen(root, "Bonus");
    const ScreenLayout layout = ScreenLayout::Build(root, std::string(kFile));
    auto& eye = SideButton<EyeBonus>(layout, "Eye", "eyeBonus", 0);
    eye.txtTime = layout.Get<platform::Text>("EyeTime");
    eye.imgIcon = layout.Get<platform::SpriteImage>("EyeIcon");
    eye.defaultAsset = normal;
    eye.eyeAsset = seeThrough;
    SideButton<InvisibleBonusUI>(layout, "Invisible", "invisibleBonus", 0);
    SideButton<StealthUI>(layout, "Stealth", "stealthBonus", 1);
    auto& weapon = SideButton<WeaponBonusUI>(layout, "Weapon", "weaponBonus", 1);

    auto& guard = root.Add<HumanOnlyControls>();
    // Set before the panel is looked for, so that the weapon bonus is guarded even without a
    // panel; `switchButton` then stays empty and the guard skips it.
    guard.weaponBonus = weapon;
    auto* panel = ui.playerControllerCanvas ? ui.playerControllerCanvas->Get<PlayerController>() : nullptr;
    if (!panel) return;
    guard.switchButton = panel->SwitchWeaponButton;
    // Each rewarded button may be absent. The click handler holds a plain reference to the
    // component added here, so that component must stay on the button for as long as it can be
    // clicked.
    if (TouchButton* button = panel->InvisibleButton.Get()) {
        auto& invisible = button->Node().Add<InvisibleButton>();
        button->onClick = [&invisible] { invisible.Apply(); };
    }
    if (TouchButton* button = panel->VisionButton.Get()) {
        auto& vision = button->Node().Add<VisionButton>();
        vision.defaultAsset = normal;
        vision.eyeAsset = seeThrough;
        vision.suggestHand = button->Node().Find("VisionHand");
        button->onClick = [&vision] { vision.Apply(); };
    }
    if (TouchButton* button = panel->BuffMagazineButton.Get()) {
        auto& magazine = button->Node().Add<BuffMagazineButton>();
        magazine.suggestHand = button->Node().Find("MagazineHand");
        button->onClick = [&magazine] { magazine.Apply(); };
    }
}

}  // namespace content
