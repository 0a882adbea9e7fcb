/*
 * Builds the screens around a match, from the win and lose screens to the wheel, the upgrades and
 * the settings, and loads the prize tables and icons that go with them. The larger builders turn
 * the root off, add and wire the components, and turn it on again, so that nothing wakes half
 * wired; the screen is then hidden once it has started. Finished screens go into the registry,
 * except for the settings, which are handed to the top bar. The counts of slots and milestones tie
 * the layout files to the wheel's table, so they change together.
 */
#include "content/screens/MetaScreens.h"

#include <array>

#include <fmt/format.h>

#include "characters/look/DataTexture.h"
#include "content/kit/Icons.h"
#include "content/kit/Model.h"
#include "content/kit/UiStyle.h"
#include "content/master/MasterParts.h"
#include "content/screens/ScreenParts.h"
#include "content/screens/ServiceScreens.h"
#include "core/audio/SoundManager.h"
#include "core/data/PlayerDataManager.h"
#include "core/data/Stats.h"
#include "core/flow/GameManager.h"
#include "platform/render/ParticleSystem.h"
#include "platform/scene/Component.h"
#include "platform/widgets/Button.h"
#include "platform/widgets/RectTransform.h"
#include "platform/widgets/SpriteImage.h"
#include "platform/widgets/Text.h"
#include "ui/UiController.h"
#include "ui/popup/PopupRewardEndGame.h"
#include "ui/reward/RewardEndGame.h"
#include "ui/screens/DailyGiftUI.h"
#include "ui/screens/ForceBar.h"
#include "ui/screens/ItemChest.h"
#include "ui/screens/ItemFreeReward.h"
#include "ui/screens/LuckyWheel.h"
#include "ui/screens/PopupChestKey.h"
#include "ui/screens/RewardLuckyWheel.h"
#include "ui/screens/UIPauseGame.h"
#include "ui/screens/UISetting.h"
#include "ui/screens/UIUpgrade.h"
#include "ui/screens/UIUpgradeItem.h"
#include "ui/screens/UiLose.h"
#include "ui/screens/UiTop.h"
#include "ui/screens/UiWin.h"

namespace content {

namespace {

using platform::Button;
using platform::SpriteImage;
using platform::Text;

/// Chests, slots, milestones and key marks of the layouts.
constexpr int kChests = 9;
// Shared by the chest room and the top bar, so both layouts need the fields Key0 to Key2.
constexpr int kKeyMarks = 3;
// The layout needs Slot0 to Slot7, and `FillTables` refuses a wheel file with any other number of
// slots.
constexpr int kWheelSlots = 8;
// The same holds for Milestone0 to Milestone3 and the milestones of the wheel file.
constexpr int kMilestones = 4;
// Half the number of slots, as a spoke right across the wheel marks two borders: spokes at 22.5,
// 67.5, 112.5 and 157.5 degrees part eight slots.
constexpr int kSpokes = 4;
/// Degrees between two spokes of the wheel, and of the first from the vertical, so that they part the slots.
constexpr float kSpokeStep = 45.f;
// Half a step, so that the middle of a slot, not a border, lies on the vertical.
constexpr float kSpokeStart = 22.5f;
/// Canvas units of the win bar and of its handle's sweep, in seconds.
constexpr float kBarWidth = 900.f;
constexpr float kSweepSeconds = 0.9f;
/// Canvas units between two upgrade cards.
constexpr float kCardStep = 124.f;
// Lower is more negative: the first three shown cards stand at -96, -220 and -344.
constexpr float kFirstCardY = -96.f;
constexpr float kCardMargin = 4.f;

/// Stacks the shown cards from the top, so that an offer of two has no gaps, and shows their panel only while it
/// offers something.
class StackShown : public platform::Component {
public:
    // Every active child of this object is placed as a card, so nothing else should be put
    // directly below it.
    platform::Ref<GameObject> cards;
    platform::Ref<GameObject> panel;
    float top = 0.f;
    float step = 0.f;
    float bottomMargin = 0.f;  ///< Below the last card, in canvas units.

private:
    // Walks the children in their order and goes down one step for each active card, so hidden
    // ones take no room. If only the first and the third of three are shown, they stand at -96 and
    // -220, and `y` ends at -344.
    void LateUpdate() override {
        if (!cards || !panel) return;
        float y = top;
        for (size_t i = 0; i < cards->ChildCount(); ++i) {
            GameObject& card = cards->Child(i);
            if (!card.IsActiveSelf()) continue;
            if (auto* rect = card.Get<platform::RectTransform>()) rect->SetAnchoredPosition({0.f, y});
            y -= step;
        }
        // `y` has moved only if some card was shown, so no separate count is needed. This relies
        // on a `step` other than 0.
        const bool isOffering = y != top;
        if (panel->IsActiveSelf() != isOffering) panel->SetActive(isOffering);
        // `y` is now where the next card would stand, so the panel reaches just past the last one:
        // with two cards shown its height is 4 + 344 = 348. The width stays as the layout gave it.
        if (auto* rect = panel->Get<platform::RectTransform>()) rect->SetSize({rect->Size().x, bottomMargin - y});
    }
};

/// Keeps a screen shown exactly while another is, from an object that stays active.
class ShowWith : public platform::Component {
public:
    platform::Ref<GameObject> screen;
    platform::Ref<GameObject> leader;

private:
    void LateUpdate() override {
        if (!screen || !leader) return;
        // Looks at the leader's state in the hierarchy, so the screen also goes when a parent of
        // the leader is turned off. The check below then calls `SetActive` only on a change.
        const bool isShown = leader->IsActiveInHierarchy();
        if (screen->IsActiveSelf() != isShown) screen->SetActive(isShown);
    }
};

// Names a field of an entry in a list: `listChest`, 3 and `btnChest` give `listChest/3/btnChest`.
std::string Indexed(std::string_view list, size_t index, std::string_view field) {
    return fmt::format("{}/{}/{}", list, index, field);
}

void BuildWin(GameObject& parent, game::UiController& ui) {
    auto [root, layout] = Screen(parent, "UiWin", "win");
    auto& bar = layout.Field("Bar").Add<game::ForceBar>();
    bar.handle = layout.Get<platform::RectTransform>("Handle");
    // The handle's range is the bar's own width, so `kBarWidth` has to change along with the bar
    // in the layout file.
    bar.MinPosition = 0.f;
    bar.MaxPosition = kBarWidth;
    bar.secondsPerSweep = kSweepSeconds;
    // Turned off before the component is added, so that it does not wake while its references are
    // still empty. It is turned on again below, when everything is wired.
    root->SetActive(false);
    auto& win = root->Add<game::UiWin>();
    WidgetNames::Wire(win.btnCollectGold, layout.Get<Button>("Collect"), "UiWin", "btnCollectGold");
    WidgetNames::Wire(win.btnX3Coin, layout.Get<Button>("Multiply"), "UiWin", "btnX3Coin");
    WidgetNames::Wire(win.txtCoin, layout.Get<Text>("CollectLabel"), "UiWin", "txtCoin");
    WidgetNames::Wire(win.txtCoinBonus, layout.Get<Text>("Bonus"), "UiWin", "txtCoinBonus");
    WidgetNames::Wire(win.txtValue, layout.Get<Text>("Value"), "UiWin", "txtValue");
    win.forceBar = bar;
    win.objFx = layout.Field("Fx");
    // Built while the root is off, so that the panel is complete by the time the screen wakes.
    ServiceScreens::BuildPromotionPanel(*root);
    root->SetActive(true);
    // Comes after the root is on again: a screen left off would never start, and its components
    // would miss their setup.
    StartHidden::Add(*root);
    ui.uiWin = win;
}

void BuildLose(GameObject& parent, game::UiController& ui) {
    auto [root, layout] = Screen(parent, "UiLose", "lose");
    root->SetActive(false);
    auto& lose = root->Add<game::UiLose>();
    WidgetNames::Wire(lose.btnRetry, layout.Get<Button>("Retry"), "UiLose", "btnRetry");
    WidgetNames::Wire(lose.btnRevive, layout.Get<Button>("Revive"), "UiLose", "btnRevive");
    lose.imgSkipLevelBg = layout.Get<SpriteImage>("WindowFill");
    lose.imgVideo = layout.Field("VideoMark");
    ServiceScreens::BuildPromotionPanel(*root);
    root->SetActive(true);
    StartHidden::Add(*root);
    ui.uiLose = lose;
}

void BuildRewardDialog(GameObject& parent, game::UiController& ui) {
    auto [root, layout] = Screen(parent, "PopupRewardEndGame", "reward");
    root->SetActive(false);
    auto& dialog = root->Add<game::PopupRewardEndGame>();
    constexpr std::string_view kClass = "PopupRewardEndGame";
    // Parts assigned directly, like this icon, get only the reference; `Wire` also records the
    // class and field name on the widget's object.
    dialog.imgIcon = layout.Get<SpriteImage>("Icon");
    WidgetNames::Wire(dialog.btnClaim, layout.Get<Button>("Claim"), kClass, "btnClaim");
    WidgetNames::Wire(dialog.btnX2, layout.Get<Button>("X2"), kClass, "btnX2");
    WidgetNames::Wire(dialog.btnVideo, layout.Get<Button>("Video"), kClass, "btnVideo");
    WidgetNames::Wire(dialog.btnClose, layout.Get<Button>("Close"), kClass, "btnClose");
    WidgetNames::Wire(dialog.txtCoinReplace, layout.Get<Text>("Amount"), kClass, "txtCoinReplace");
    dialog.objParentRewards = layout.Field("Items");
    root->SetActive(true);
    StartHidden::Add(*root);
    ui.popupRewardEndGame = dialog;
}

void BuildChestRoom(GameObject& parent, game::UiController& ui) {
    auto [root, layout] = Screen(parent, "PopupChestKey", "chest");
    root->SetActive(false);
    constexpr std::string_view kClass = "PopupChestKey";
    // Each part is found by the chest's name and a suffix, so the fourth chest needs Chest3,
    // Chest3Closed, Chest3Prize, Chest3Coin, Chest3Amount and Chest3Light.
    for (int i = 0; i < kChests; ++i) {
        const std::string name = fmt::format("Chest{}", i);
        auto& chest = layout.Field(name).Add<game::ItemChest>();
        const auto field = [&](std::string_view what) { return Indexed("listChest", size_t(i), what); };
        chest.btnChest = layout.Get<Button>(name + "Closed");
        WidgetNames::SetField(chest.btnChest->Node(), kClass, field("btnChest"));
        chest.imgIconReward = layout.Get<SpriteImage>(name + "Prize");
        chest.objRewardCoin = layout.Field(name + "Coin");
        chest.txtAmountCoin = layout.Get<Text>(name + "Amount");
        WidgetNames::SetField(chest.txtAmountCoin->Node(), kClass, field("txtAmountCoin"));
        chest.objLight = layout.Field(name + "Light");
    }
    auto& room = root->Add<game::PopupChestKey>();
    // Has to run in the same order as the loop above, because the names given there, such as
    // `listChest/3/btnChest`, count on entry 3 being Chest3.
    for (int i = 0; i < kChests; ++i)
        room.listChest.emplace_back(layout.Field(fmt::format("Chest{}", i)).Get<game::ItemChest>());
    for (int i = 0; i < kKeyMarks; ++i) room.listObjKeys.emplace_back(&layout.Field(fmt::format("Key{}", i)));
    room.imgIconReward = layout.Get<SpriteImage>("Prize");
    WidgetNames::Wire(room.btnVideo, layout.Get<Button>("Video"), kClass, "btnVideo");
    WidgetNames::Wire(room.btnClose, layout.Get<Button>("Close"), kClass, "btnClose");
    WidgetNames::Wire(room.btnDone, layout.Get<Button>("Done"), kClass, "btnDone");
    root->SetActive(true);
    StartHidden::Add(*root);
    ui.popupChestKey = room;
}

void BuildWheel(GameObject& parent, game::UiController& ui) {
    auto [root, layout] = Screen(parent, "LuckyWheel", "wheel");
    root->SetActive(false);
    constexpr std::string_view kClass = "LuckyWheel";
    for (int i = 0; i < kSpokes; ++i) {
        layout.Field(fmt::format("Spoke{}", i))
            .SetLocalRotation(platform::Euler(0.f, 0.f, kSpokeStart + kSpokeStep * float(i)));
    }
    // Slots and milestones are gathered as pointers first, since the wheel that lists them is
    // added after them. The components belong to their objects, so the pointers stay good when the
    // vector grows.
    std::vector<game::RewardLuckyWheel*> slots;
    for (int i = 0; i < kWheelSlots; ++i) {
        const std::string name = fmt::format("Slot{}", i);
        auto& slot = layout.Field(name).Add<game::RewardLuckyWheel>();
        slot.iconReward = layout.Get<SpriteImage>(name + "Icon");
        slot.txtNumberCoin = layout.Get<Text>(name + "Coins");
        WidgetNames::SetField(slot.txtNumberCoin->Node(), kClass,
                              Indexed("listItemRewards", size_t(i), "txtNumberCoin"));
        slots.push_back(&slot);
    }
    // Measured from the laid-out bar, so a change of its width in the layout file reaches the
    // milestones and the wheel without a change here.
    const float barWidth = layout.Get<platform::RectTransform>("Milestones").Size().x;
    std::vector<game::ItemFreeReward*> milestones;
    for (int i = 0; i < kMilestones; ++i) {
        const std::string name = fmt::format("Milestone{}", i);
        auto& milestone = layout.Field(name).Add<game::ItemFreeReward>();
        milestone.icon = layout.Get<SpriteImage>(name + "Icon");
        // The background is the milestone's own field, hence no suffix.
        milestone.imgBg = layout.Get<SpriteImage>(name);
        milestone.txtNumberSpin = layout.Get<Text>(name + "Spins");
        milestone.WidthBar = barWidth;
        // Handed out or owned reads as the accent, still to come as the plain panel.
        milestone.listSprBg = {milestone.imgBg->sprite, milestone.imgBg->sprite};
        // `ColorOf` takes a JSON value, so the colour's name is parsed from a string that has
        // quotes of its own.
        milestone.imgBg->color = UiStyle::Get().ColorOf(Asset::Parse("\"panelLight\"", "wheel"));
        milestones.push_back(&milestone);
    }
    auto& wheel = root->Add<game::LuckyWheel>();
    wheel.wheel = layout.Field("Wheel");
    // Keeps the order of the layout's names, so that entry i is the slot whose coin text was named
    // with index i above.
    for (auto* slot : slots) wheel.listItemRewards.emplace_back(slot);
    for (auto* milestone : milestones) wheel.listItemFreeSpin.emplace_back(milestone);
    WidgetNames::Wire(wheel.btnFreeSpin, layout.Get<Button>("FreeSpin"), kClass, "btnFreeSpin");
    WidgetNames::Wire(wheel.btnVideoSpin, layout.Get<Button>("VideoSpin"), kClass, "btnVideoSpin");
    wheel.rectPointNumberWatchVideoSpin = layout.Get<platform::RectTransform>("Point");
    WidgetNames::Wire(wheel.txtNumberWatchVideo, layout.Get<Text>("PointText"), kClass, "txtNumberWatchVideo");
    wheel.imgBarProcessWatchVideo = layout.Get<SpriteImage>("MilestonesFill");
    // Takes the whole object, not a `Text`, whatever the field's name suggests.
    wheel.txtFreeSpin = layout.Field("FreeReady");
    wheel.objClockFreeSpin = layout.Field("Clock");
    WidgetNames::Wire(wheel.txtClockFreeSpin, layout.Get<Text>("ClockText"), kClass, "txtClockFreeSpin");
    // The same width that the milestones were given, so that all of them measure along one bar.
    wheel.WidthBar = barWidth;
    Button& back = layout.Get<Button>("Back");
    // The wheel has no reference to this button, so its action is bound here.
    back.onClick.Add(&wheel, [&wheel] { wheel.OnBackPressed(); });
    root->SetActive(true);
    StartHidden::Add(*root);
    ui.luckeyWheel = wheel;
}

void BuildUpgrades(GameObject& parent, game::UiController& ui) {
    auto [root, layout] = Screen(parent, "UIUpgrade", "upgrade");
    root->SetActive(false);
    // The order of the panel's `items` and of the names `items/0/...` onwards. The layout needs a
    // field named after each type, as `ToString` spells it. Where a card stands on the screen does
    // not come from here but from the order of the children of "Cards".
    constexpr std::array<game::Stats::Type, 5> kOrder{game::Stats::Type::Speed, game::Stats::Type::AtkSpeed,
                                                      game::Stats::Type::HP, game::Stats::Type::Damage,
                                                      game::Stats::Type::Armor};
    // Sits on the root, not on the "Upgrades" panel that it turns off; there it would turn itself
    // off as well and could never bring the panel back.
    auto& stack = root->Add<StackShown>();
    stack.cards = layout.Field("Cards");
    stack.panel = layout.Field("Upgrades");
    stack.top = kFirstCardY;
    stack.step = kCardStep;
    stack.bottomMargin = kCardMargin;
    std::vector<game::UIUpgradeItem*> items;
    for (size_t i = 0; i < kOrder.size(); ++i) {
        const std::string name(game::ToString(kOrder[i]));
        GameObject& card = layout.Field(name);
        auto& item = card.Add<game::UIUpgradeItem>();
        item.statsType = kOrder[i];
        const auto field = [&](std::string_view what) { return Indexed("items", i, what); };
        item.btnAction = layout.Get<Button>(name + "Buy");
        WidgetNames::SetField(item.btnAction->Node(), "UIUpgrade", field("btnAction"));
        item.btnWatchVideo = layout.Get<Button>(name + "Video");
        WidgetNames::SetField(item.btnWatchVideo->Node(), "UIUpgrade", field("btnWatchVideo"));
        // The price is the buy button's own label, so the layout has no separate text for it.
        item.txtPrice = layout.Get<Text>(name + "BuyLabel");
        item.txtLevel = layout.Get<Text>(name + "Level");
        WidgetNames::SetField(item.txtLevel->Node(), "UIUpgrade", field("txtLevel"));
        ParticleSettings sparkle;
        // Keeps the sparkle from playing as soon as the card wakes; it waits until it is told to
        // play.
        sparkle.playsOnAwake = false;
        item.upgradeFX = card.CreateChild("Sparkle").Add<platform::ParticleSystem>(sparkle);
        items.push_back(&item);
    }
    auto& panel = root->Add<game::UIUpgrade>();
    for (auto* item : items) panel.items.emplace_back(item);
    // The cards come before the panel, so their way back to it can be set only now, and still
    // before the root is turned on and they wake.
    for (auto* item : items) item->panel = &panel;
    root->SetActive(true);
    StartHidden::Add(*root);
    ui.uiUpgrade = panel;
}

void BuildPause(GameObject& parent, game::UiController& ui) {
    auto [root, layout] = Screen(parent, "UIPauseGame", "pause");
    auto& pause = Finish<game::UIPauseGame>(*root);
    WidgetNames::Wire(pause.resumeBtn, layout.Get<Button>("Resume"), "UIPauseGame", "resumeBtn");
    WidgetNames::Wire(pause.homeBtn, layout.Get<Button>("Home"), "UIPauseGame", "HomeBtn");
    ui.uiPauseGame = pause;
}

game::UISetting& BuildSettings(GameObject& parent) {
    auto [root, layout] = Screen(parent, "UISetting", "settings");
    // Stays off when this builder ends, with no `StartHidden`: the screen waits for the top bar's
    // button to open it. The component is answered, not entered in the registry, because the top
    // bar needs it for that.
    root->SetActive(false);
    auto& settings = root->Add<game::UISetting>();
    constexpr std::string_view kClass = "UISetting";
    WidgetNames::Wire(settings.btnMusic, layout.Get<Button>("Music"), kClass, "btnMusic");
    WidgetNames::Wire(settings.btnSound, layout.Get<Button>("Sound"), kClass, "btnSound");
    WidgetNames::Wire(settings.btnRateUs, layout.Get<Button>("Rate"), kClass, "btnRateUs");
    WidgetNames::Wire(settings.txtMusic, layout.Get<Text>("MusicText"), kClass, "txtMusic");
    WidgetNames::Wire(settings.txtSound, layout.Get<Text>("SoundText"), kClass, "txtSound");
    settings.bgMusic = layout.Field("MusicOn");
    settings.bgSound = layout.Field("SoundOn");
    layout.Get<Button>("Back").onClick.Add(&settings, [&settings] { settings.Close(); });
    return settings;
}

void BuildTopBar(GameObject& parent, game::UiController& ui, game::UISetting& settings) {
    auto [root, layout] = Screen(parent, "UiTop", "coins");
    auto& top = root->Add<game::UiTop>();
    WidgetNames::Wire(top.txtGold, layout.Get<Text>("Coins"), "UiTop", "txtGold");
    WidgetNames::Wire(top.btnSetting, layout.Get<Button>("Settings"), "UiTop", "btnSetting");
    top.transCoin = layout.Field("CoinIcon");
    top.objKey = layout.Get<platform::RectTransform>("KeyBar");
    for (int i = 0; i < kKeyMarks; ++i) top.listImgKeys.emplace_back(layout.Get<SpriteImage>(fmt::format("Key{}", i)));
    // Opens a different screen from the one that holds the button, so the settings have to outlast
    // the handler's use of this reference.
    top.btnSetting->onClick.Add(&settings, [&settings] { settings.Open(); });
    StartHidden::Add(*root);
    // The registry holds the bar twice, as an object here and as its component below; both have to
    // be set.
    ui.uiCoin = *root;
    ui.uiTop = top;
}

/// A texture recipe or a model file as a sprite for the reward screens.
SpritePtr SpriteOf(TexturePtr texture) {
    // The sprite is shared and constant, so one can serve several icons, as the coin does in
    // `FillTables`.
    return std::make_shared<const platform::Sprite>(platform::Sprite{std::move(texture)});
}

game::TypeEquipment KindOf(const Asset& item) {
    using game::TypeEquipment;
    // Serves the prizes and the wheel's milestones. The wheel's slots have a list of words of
    // their own, so a new kind may have to be added in both places.
    return item["type"].OneOf<TypeEquipment>({{"HAT", TypeEquipment::HAT},
                                              {"SKIN", TypeEquipment::SKIN},
                                              {"PET", TypeEquipment::PET},
                                              {"SKILL", TypeEquipment::SKILL},
                                              {"COIN", TypeEquipment::COIN}});
}

}  // namespace

void MetaScreens::Build(GameObject& parent, game::UiController& ui) {
    BuildWin(parent, ui);
    BuildLose(parent, ui);
    BuildRewardDialog(parent, ui);
    BuildChestRoom(parent, ui);
    BuildWheel(parent, ui);
    BuildUpgrades(parent, ui);
    BuildPause(parent, ui);
    // Built before the top bar, whose settings button needs the reference.
    game::UISetting& settings = BuildSettings(parent);
    BuildTopBar(parent, ui, settings);
}

// `lobby` must already stand below a parent, since the new screen is made as its sibling. Being no
// child of the lobby, it does not go with it by itself, which is why it needs a follower.
void MetaScreens::BuildLobbyButtons(GameObject& lobby, game::UiController& ui) {
    // A screen of its own beside the lobby's, which it follows, so that it sits in the pile as a root.
    auto [root, layout] = Screen(*lobby.Parent(), "LobbyMeta", "lobbymeta");
    // Put on the registry's object and not on the new screen, because a follower on a screen that
    // is off would get no updates and could not show it again.
    auto& follow = ui.Node().Add<ShowWith>();
    follow.screen = *root;
    follow.leader = lobby;
    // Off while the gift is wired; the follower turns it on at its first update that finds the
    // lobby shown.
    root->SetActive(false);
    auto& gift = layout.Field("Gift").Add<game::DailyGiftUI>();
    WidgetNames::Wire(gift.btnReward, layout.Get<Button>("Gift"), "DailyGiftUI", "btnReward");
    WidgetNames::Wire(gift.timer, layout.Get<Text>("GiftTimer"), "DailyGiftUI", "timer");
    gift.glow = layout.Field("GiftGlow");
    gift.pulse = layout.Field("GiftPulse");
}

// Reads both files, checks each table before handing it to the player data, and then adds the coin
// and key icons.
void MetaScreens::FillTables(const MasterParts& parts) {
    game::PlayerDataManager& data = parts.playerData;
    const Asset prizes = Asset::Load("meta/prizes.json");
    auto endGame = std::make_shared<game::DataRewardEndGame>();
    for (const Asset& item : prizes.Items("prizes")) {
        // Catches a misspelt key, which would otherwise go unnoticed and leave the default in its
        // place.
        item.AllowOnly({"type", "id", "wins", "coins"});
        // What is left out takes its default: a prize with only the type `COIN` and 50 coins gets
        // id 0 and 1 win. The values are matched by position, so their order must follow the
        // members of the entry.
        endGame->Datas.push_back({KindOf(item), item.Get("id", 0), item.Get("wins", 1), item.Get("coins", 0)});
    }
    if (endGame->Datas.empty()) prizes["prizes"].Fail("the chest room and the prize progress need at least one prize");
    data.dataRewardEndGame = endGame;

    const Asset wheelFile = Asset::Load("meta/wheel.json");
    auto wheel = std::make_shared<game::DataLuckyWheel>();
    wheel->NumberSpinDaily = wheelFile.Get("videoSpinsDaily", 0);
    for (const Asset& slot : wheelFile.Items("slots")) {
        slot.AllowOnly({"type", "id", "amount", "coins"});
        using game::TypeGift;
        // These words name gifts, not equipment: coins are `GOLD` in a slot but `COIN` in a prize
        // or a milestone.
        const TypeGift type = slot["type"].OneOf<TypeGift>({{"GOLD", TypeGift::GOLD},
                                                            {"MINI_CEW", TypeGift::MINI_CEW},
                                                            {"X5_GOLD", TypeGift::X5_GOLD},
                                                            {"REMOVE_ADS", TypeGift::REMOVE_ADS},
                                                            {"HAT", TypeGift::HAT},
                                                            {"SKIN", TypeGift::SKIN},
                                                            {"PET", TypeGift::PET}});
        wheel->ListDataRewrds.push_back({type, slot.Get("id", 0), slot.Get("amount", 0), slot.Get("coins", 0)});
    }
    // `BuildWheel` makes exactly this many slots, so a file with seven or nine is refused at
    // loading. The message spells the number out and has to change with the constant.
    if (wheel->ListDataRewrds.size() != size_t(kWheelSlots)) wheelFile["slots"].Fail("the wheel has eight slots");
    for (const Asset& milestone : wheelFile.Items("milestones")) {
        milestone.AllowOnly({"type", "id", "spins"});
        // The closing 0 has no key in the file; every milestone starts with it.
        wheel->ListDataReceiveFrees.push_back(
            {KindOf(milestone), milestone.Get("id", 0), milestone.Get("spins", 1), 0});
    }
    if (wheel->ListDataReceiveFrees.size() != size_t(kMilestones)) {
        wheelFile["milestones"].Fail("the wheel's bar has four milestones");
    }
    data.dataLuckyWheel = wheel;

    // The shop fills the item icons of the same table.
    if (!data.dataTexture) data.dataTexture = std::make_shared<game::DataTexture>();
    // A table that is already there is kept and added to, so icons set before this call stay.
    game::DataTexture& icons = *data.dataTexture;
    icons.IconCoin = SpriteOf(MakeIcon(Model::Load("ui/icons/coin.json")));
    // Shares the sprite just made, so that the coin is drawn into a texture once.
    icons.IconCoinLuckyWheel = icons.IconCoin;
    // The full key comes first and the empty one second; only their place in the list tells them
    // apart.
    icons.ListIconSprKey = {SpriteOf(MakeIcon(Model::Load("ui/icons/key.json"))),
                            SpriteOf(MakeIcon(Model::Load("ui/icons/key_empty.json")))};
}

}  // namespace content
