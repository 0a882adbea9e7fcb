/*
 * Presses each rewarded button of the game under five ad outcomes and checks that only a fully
 * watched video grants the reward. A table of rows says how to reach a button, which placement it
 * asks with and how to tell that it has granted; builder functions make the rows that share a
 * pattern. One parameterized test takes a row index and an outcome, starts a fresh install,
 * reaches the button, presses it, plays the outcome and then compares the grant, the ads shown and
 * the message to the player.
 */
#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <tuple>
#include <vector>

#include <fmt/format.h>
#include <gmock/gmock.h>

#include "characters/Character.h"
#include "characters/Role.h"
#include "core/data/DataLevel.h"
#include "core/flow/GameManager.h"
#include "core/level/LevelManager.h"
#include "pickups/collect/CollectibleType.h"
#include "pickups/collect/Collector.h"
#include "platform/media/Picture.h"
#include "platform/outside/LocalMediation.h"
#include "platform/render/Image.h"
#include "platform/render/RenderSettings.h"
#include "ui/MetaRoad.h"
#include "ui/UiController.h"
#include "ui/bonus/BuffMagazineButton.h"
#include "ui/reward/RewardEndGame.h"
#include "weapons/CharacterWeaponManager.h"
#include "weapons/RaycastWeapon.h"

namespace test {
namespace {

/// What the device answers to a request for a rewarded video.
enum class Answer {
    Watched,       ///< a video is shown and watched to its end
    Closed,        ///< a video is shown and tapped away before its end
    NoFill,        ///< neither a video nor an interstitial can be had
    Interstitial,  ///< only an interstitial can be had, and it is shown instead
    Offline,       ///< the device has no network
};

std::string NameOf(Answer answer) {
    switch (answer) {
        case Answer::Watched: return "Watched";
        case Answer::Closed: return "Closed";
        case Answer::NoFill: return "NoFill";
        case Answer::Interstitial: return "Interstitial";
        case Answer::Offline: return "Offline";
    }
    return {};
}

// GoogleTest finds this overload through the enum's namespace and prints the name in place of the
// raw value when a case fails.
void PrintTo(Answer answer, std::ostream* out) {
    *out << NameOf(answer);
}

/// The best ad that has fill for the answer.
std::string FillFor(Answer answer) {
    switch (answer) {
        case Answer::NoFill: return "none";
        case Answer::Interstitial: return "interstitial";
        // Offline keeps video fill too, so that the missing network is the one thing that stops
        // the ad.
        default: return "video";
    }
}

// Needs a running game whose level has a player: neither pointer is checked.
game::Character& Player() {
    return *game::LevelManager::Instance()->Player();
}

bool Has(game::CollectibleType type) {
    return Player().GetCollector().GetResource(type) > 0.f;
}

bool SeesThroughWalls() {
    // The value is a layer mask, so one layer set is enough.
    return platform::RenderSettings::Pipeline()->seeThroughLayers != 0;
}

game::RaycastWeapon* Gun() {
    // The cast gives null when the weapon in hand is not a raycast one, and callers must check for
    // it.
    return dynamic_cast<game::RaycastWeapon*>(Player().GetCharacterWeaponManager()->GetWeapon());
}

// The parameter pairs an index into `Rows` with the outcome to play. The base class brings the
// driver, and `magazine` carries a measurement from the way to the button over to the check of its
// grant.
class RewardedButtonsTest : public MetaRoad, public ::testing::WithParamInterface<std::tuple<size_t, Answer>> {
public:
    /// A rewarded button: how a fresh player reaches it, its own placement, and whether its reward was granted.
    struct Row {
        std::string id;  ///< Names the case.
        std::string button;
        std::string placement;
        std::optional<int> displayLevel;
        // Runs on a just started game and must leave the button ready for the press. It reports
        // trouble as test failures, which the test body looks for afterwards.
        std::function<void(RewardedButtonsTest&)> reach;
        // Asked three times in a case: before the press, right after it and at the end. It must
        // therefore be false on arrival and must not change the game; some rows also check here
        // that side effects agree with the grant.
        std::function<bool(RewardedButtonsTest&)> isGranted;
        // Reaches the game only together with `displayLevel`, because `Start` writes the level
        // record just then.
        int levelType = 1;
        /// Panel buttons are no screen buttons: a thumb taps them where their label shows.
        bool isTapped = false;
    };

    static const std::vector<Row>& Rows();

    void Lobby() {
        StepUntilState("LOBBY");
        // The state alone does not show that the lobby's buttons react yet, so the play button is
        // waited for as well.
        WaitPressable("UiMainLobby/btnHide");
    }

    /// From a fresh lobby into play as a gunner, whose side and panel buttons are all in reach.
    void PlayAsGunner() {
        Lobby();
        // The role is forced before the match begins. The weapon row relies on it: its grant is
        // recognized by the player no longer being GunnerB.
        game::LevelManager::Instance()->isForcePlayerRole = true;
        game::LevelManager::Instance()->playerRole = game::Role::GunnerB;
        PlayFromLobby();
        StepUntilState("IN_GAME");
        WaitPressable("Bonus/eyeBonus");
        // Measured before the press, since the magazine row compares the later size with one
        // computed from this. Without a raycast weapon it is 0.
        magazine = Gun() ? Gun()->MaxBulletCount() : 0;
    }

    /// The int stored under `key`, 0 when nothing is.
    int IntPref(std::string_view key) const {
        const Json value = Pref(key);
        // A fresh install has no entry for many counters, and reading a null as an int would
        // throw.
        return value.is_null() ? 0 : value.get<int>();
    }

    /// The gun's magazine before the press.
    int magazine = 0;
};

/// The side buttons' first use is free; here it has been had, so each press asks for a video.
RewardedButtonsTest::Row SideButton(std::string id, std::string widget, std::string flag,
                                    std::function<bool()> granted) {
    return {std::move(id),
            std::move(widget),
            "video_reward_revive",
            std::nullopt,
            [flag](RewardedButtonsTest& road) {
                // The flag is stored before the match starts, so that the button already finds its
                // free use spent.
                road.Run("pref " + flag + " int 1");
                road.PlayAsGunner();
            },
            [granted](RewardedButtonsTest&) { return granted(); }};
}

/// A panel button, which hides once it has granted.
RewardedButtonsTest::Row PanelButton(std::string id, std::string label, std::string placement,
                                     std::function<bool(RewardedButtonsTest&)> granted) {
    // `label` is copied and not moved, because the grant check below captures it again.
    return {std::move(id),
            label,
            std::move(placement),
            std::nullopt,
            [](RewardedButtonsTest& road) { road.PlayAsGunner(); },
            [label, granted](RewardedButtonsTest& road) {
                const bool isGranted = granted(road);
                // Checked on each call: before a grant the label must be shown, after it hidden. A
                // reward that arrives while the button stays fails here even if `granted` is
                // right.
                EXPECT_EQ(road.IsShown(label), !isGranted) << "a button hides once it has granted";
                return isGranted;
            },
            1,
            true};
}

/// A card of the character shop, on the tab of its kind, whose videos count toward the item.
RewardedButtonsTest::Row ShopCard(std::string kind, int tab, int id, std::string placement) {
    // For kind HAT, tab 0 and id 1 the button is ShopCharacter/listContents/0/listItems/1/btnVideo
    // and the counter DataNumberWatchVideoHAT1. The id serves both as list position and as item
    // number.
    const std::string card = fmt::format("ShopCharacter/listContents/{}/listItems/{}/", tab, id);
    const std::string counter = fmt::format("DataNumberWatchVideo{}{}", kind, id);
    return {"Shop" + kind,
            card + "btnVideo",
            std::move(placement),
            std::nullopt,
            [tab, card](RewardedButtonsTest& road) {
                road.Lobby();
                road.Press("UiMainLobby/btnSkin");
                // The tab is pressed even when it is the first one, so that the row does not
                // depend on which tab the shop opens with.
                road.PressWhenPressable(fmt::format("ShopCharacter/listTabsTop/{}/btnTab", tab));
                road.WaitPressable(card + "btnVideo");
            },
            [counter](RewardedButtonsTest& road) { return road.IntPref(counter) == 1; }};
}

/// A video card of the event shop; each video pays a few coins and counts toward the card.
RewardedButtonsTest::Row EventCard(std::string id, int tab, int card, std::string counter) {
    // The counter is passed in because its number need not match the card's position: EventSkin is
    // card 1 and counts in SkinVideo2.
    const std::string button = fmt::format("UiShopEvent/tabs/{}/shopItems/{}/btnVideo", tab, card);
    return {std::move(id),
            button,
            "video_shop_skin",
            std::nullopt,
            [tab, button](RewardedButtonsTest& road) {
                road.Lobby();
                road.Press("UiMainLobby/btnShop");
                road.PressWhenPressable(fmt::format("UiShopEvent/btnTabs/{}", tab));
                road.WaitPressable(button);
            },
            [counter](RewardedButtonsTest& road) {
                const bool isCounted = road.IntPref(counter) == 1;
                // A fresh install starts with no gold, so the exact sum shows both that the coins
                // came with the count and that nothing was paid without it.
                EXPECT_EQ(road.Gold(), isCounted ? 10 : 0);
                return isCounted;
            }};
}

/// The stat upgrade of that row of the panel; its placement names the stat.
RewardedButtonsTest::Row Upgrade(int item, std::string stat) {
    // Upgrade(2, "HP") gives the case UpgradeHP, the button UIUpgrade/items/2/btnWatchVideo and
    // the placement video_reward_upgrade_HP.
    const std::string prefix = fmt::format("UIUpgrade/items/{}/", item);
    return {"Upgrade" + stat,
            prefix + "btnWatchVideo",
            "video_reward_upgrade_" + stat,
            6,
            [prefix](RewardedButtonsTest& road) {
                road.Lobby();
                road.WaitPressable(prefix + "btnWatchVideo");
            },
            [prefix](RewardedButtonsTest& road) { return road.TextOf(prefix + "txtLevel") == "LV2"; }};
}

const std::vector<RewardedButtonsTest::Row>& RewardedButtonsTest::Rows() {
    // Built on the first call and kept, so the instantiation, the case names and the test body all
    // index the same list, and references to its rows stay valid.
    static const std::vector<Row> rows{
        {"WinMultiplier", "UiWin/btnX3Coin", "video_x3_gold_end_game", std::nullopt,
         [](RewardedButtonsTest& road) {
             road.Lobby();
             road.WinTheMatch();
             // The win's ordinary gold has to stay below 200, or the check before the press would
             // already count as a grant.
             road.WaitPressable("UiWin/btnX3Coin");
         },
         [](RewardedButtonsTest& road) { return road.Gold() >= 200; }},
        {"Revive", "UiLose/btnRevive", "video_reward_revive", 2,
         [](RewardedButtonsTest& road) {
             road.Lobby();
             // The hunt ends when the match is decided, whichever way, or when its frames run out.
             // Waiting for the revive button is what turns anything but a loss into a failure.
             road.PlayUntilDecided();
             road.WaitPressable("UiLose/btnRevive");
         },
         [](RewardedButtonsTest& road) { return road.State()["gameState"] != "END_GAME"; }},
        {"PrizeVideo", "PopupRewardEndGame/btnVideo", "video_reward_end_game", std::nullopt,
         [](RewardedButtonsTest& road) {
             road.Lobby();
             // The end-of-level prize of the dialog's own kind: no screen of the road opens it, the controller does.
             game::GameManager::Instance()->GetUiController()->OpenPopupReward(
                 {.Type = game::TypeEquipment::HAT, .Id = 1, .NumberWin = 3, .NumberCoinReplace = 300},
                 game::TypeDialogReward::END_GAME);
             // Prize and preference belong together: type HAT with id 1 is looked up as
             // DataTypeSkinHAT1.
             road.WaitPressable("PopupRewardEndGame/btnVideo");
         },
         [](RewardedButtonsTest& road) { return road.IntPref("DataTypeSkinHAT1") == 1; }},
        {"GiftDouble", "PopupRewardEndGame/btnX2", "video_reward_end_game", std::nullopt,
         [](RewardedButtonsTest& road) {
             road.Lobby();
             road.Press("DailyGiftUI/btnReward");
             // The gift itself may already have paid; the threshold of 400 has to lie above that
             // first payment.
             road.WaitPressable("PopupRewardEndGame/btnX2");
         },
         [](RewardedButtonsTest& road) { return road.Gold() >= 400; }},
        {"ChestKeys", "PopupChestKey/btnVideo", "video_reward_chest_key", std::nullopt,
         [](RewardedButtonsTest& road) {
             // Three keys are stored before the lobby is awaited, and the chest popup is then used
             // without a press on any lobby button.
             road.Run("pref KEY int 3");
             road.StepUntilState("LOBBY");
             for (int chest = 0; chest < 3; ++chest) {
                 // Opening the three chests must bring the key count off 3, since a count of 3 is
                 // what the grant is recognized by.
                 road.PressWhenPressable(fmt::format("PopupChestKey/listChest/{}/btnChest", chest));
             }
             road.WaitPressable("PopupChestKey/btnVideo");
         },
         [](RewardedButtonsTest& road) { return road.Keys() == 3; }},
        {"WheelSpin", "LuckyWheel/btnVideoSpin", "video_reward_lucky_wheel", std::nullopt,
         [](RewardedButtonsTest& road) {
             road.Lobby();
             road.Press("UiMainLobby/btnLuckySpin");
             road.WaitPressable("LuckyWheel/btnVideoSpin");
         },
         [](RewardedButtonsTest& road) { return road.IntPref("NumberWatchVideoSpin") == 1; }},
        {"GiftBox", "UiMainLobby/btnGift", "video_reward_gift_box", std::nullopt,
         [](RewardedButtonsTest& road) {
             road.Lobby();
             // Here a hidden button means granted, so it has to be seen first; a gift that never
             // appeared would otherwise pass for a reward.
             road.WaitPressable("UiMainLobby/btnGift");
         },
         [](RewardedButtonsTest& road) { return !road.IsShown("UiMainLobby/btnGift"); }},
        {"RoleChoice", "PopupChooseRole/roleChooserItems/2/button", "video_reward_choose_role", 2,
         [](RewardedButtonsTest& road) {
             road.Lobby();
             road.Press("UiMainLobby/btnHide");
             // Item 2 of the list is the one that stands for the Thrower role checked below.
             road.WaitPressable("PopupChooseRole/roleChooserItems/2/button");
         },
         [](RewardedButtonsTest& road) {
             const game::LevelManager* level = game::LevelManager::Instance();
             // Both parts are needed: a role value alone does not say that it is forced on the
             // player.
             const bool isChosen = level->isForcePlayerRole && level->playerRole == game::Role::Thrower;
             // Without a grant the game must still be in CHOOSE_ROLE, and with one it must have
             // left it.
             EXPECT_EQ(road.State()["gameState"] == "CHOOSE_ROLE", !isChosen) << "the popup waits for a video";
             return isChosen;
         },
         int(game::LevelType::NormalLevel)},
        Upgrade(0, "Speed"),
        Upgrade(1, "AtkSpeed"),
        Upgrade(2, "HP"),
        Upgrade(3, "Damage"),
        Upgrade(4, "Armor"),
        SideButton("EyeBonus", "Bonus/eyeBonus", "bonus_Eye", SeesThroughWalls),
        SideButton("InvisibleBonus", "Bonus/invisibleBonus", "bonus_invisible",
                   [] { return Has(game::CollectibleType::Invisible); }),
        SideButton("StealthBonus", "Bonus/stealthBonus", "bonus_stealth",
                   [] { return Has(game::CollectibleType::Stealth); }),
        SideButton("WeaponBonus", "Bonus/weaponBonus", "bonus_weapon",
                   [] { return Player().GetRole() != game::Role::GunnerB; }),
        PanelButton("PanelInvisible", "Controls/Buttons/Invisible/InvisibleLabel", "video_invisible",
                    [](RewardedButtonsTest&) { return Has(game::CollectibleType::Invisible); }),
        PanelButton("PanelVision", "Controls/Buttons/Vision/VisionLabel", "video_vision",
                    [](RewardedButtonsTest& road) {
                        const bool isGranted = SeesThroughWalls();
                        // The preference must change together with the effect, so it is compared
                        // on the refused outcomes too.
                        EXPECT_EQ(road.IntPref("VisionSuggestion"), isGranted ? 1 : 0) << "the hint goes with it";
                        return isGranted;
                    }),
        PanelButton("PanelMagazine", "Controls/Buttons/Magazine/MagazineLabel", "video_buff_magazine",
                    [](RewardedButtonsTest& road) {
                        game::RaycastWeapon* gun = Gun();
                        // With no raycast weapon there is no magazine to compare, which counts as
                        // not granted.
                        if (!gun) return false;
                        const bool isGranted =
                            gun->MaxBulletCount() == game::BuffMagazineButton::BiggerMagazine(road.magazine);
                        if (isGranted) {
                            // Checked only after a grant, when the rounds in the gun must equal
                            // the new maximum.
                            EXPECT_EQ(gun->CurrentBulletCount(), gun->MaxBulletCount()) << "it comes full";
                        }
                        EXPECT_EQ(road.IntPref("BuffMagazineSuggestion"), isGranted ? 1 : 0);
                        return isGranted;
                    }),
        ShopCard("HAT", 0, 1, "video_shop_hat"),
        ShopCard("SKIN", 1, 2, "video_shop_skin"),
        ShopCard("PET", 2, 2, "video_shop_pet"),
        ShopCard("SKILL", 3, 2, "video_shop_pet"),
        EventCard("EventFace", 0, 1, "NextbotVideo1"),
        EventCard("EventSkin", 1, 1, "SkinVideo2"),
        {"GalleryFace", "UiShopEvent/loadImages/btnUpload", "video_shop_skin", std::nullopt,
         [](RewardedButtonsTest& road) {
             // The picture goes into the current data folder, which `StartFresh` has just
             // replaced, so it has to be written here and not before the start.
             const std::filesystem::path picture = road.data->Path() / "holiday.png";
             platform::SavePng(platform::Image(48, 32, platform::Color{0.9f, 0.3f, 0.1f, 1.f}), picture);
             // The answer is set before the press, because the gallery may be asked as soon as the
             // video has paid.
             road.driver->SetGalleryAnswer(picture);
             road.Lobby();
             road.Press("UiMainLobby/btnShop");
             road.WaitPressable("UiShopEvent/loadImages/btnUpload");
         },
         [](RewardedButtonsTest& road) {
             const bool isInUse = road.IntPref("CustomSprite") == 1;
             // As with the event cards, 10 coins must come with the reward and none without it.
             EXPECT_EQ(road.Gold(), isInUse ? 10 : 0);
             return isInUse;
         }},
    };
    return rows;
}

TEST_P(RewardedButtonsTest, AsksWithItsOwnPlacementAndGrantsOnlyForAWatchedVideo) {
    const Row& row = Rows()[std::get<0>(GetParam())];
    const Answer answer = std::get<1>(GetParam());
    StartFresh(row.displayLevel, FillFor(answer), row.levelType);
    row.reach(*this);
    // The steps on the way record failures without ending the test, so they are gathered here;
    // pressing a button that was not reached would only add misleading errors.
    ASSERT_FALSE(HasFailure()) << "the button was not reached";
    // Guards the later checks: a reward already held at this point would make the Watched case
    // pass without the button doing anything.
    ASSERT_FALSE(row.isGranted(*this));
    // The network goes only now, so that the way to the button is the same for all outcomes.
    if (answer == Answer::Offline) Run("network off");
    // The result is dropped on purpose: it clears the calls made on the way, so that the later
    // list starts at the press.
    ShownAds("rewarded");

    if (row.isTapped) {
        // The label may take a moment to show; after 60 frames the tap goes ahead and reports a
        // missing label itself.
        for (int frame = 0; frame < kSecond && !IsShown(row.button); ++frame) Step(1);
        Tap(row.button);
    } else {
        Press(row.button);
    }
    EXPECT_FALSE(row.isGranted(*this)) << "nothing before the video's end";
    if (answer == Answer::Closed) {
        platform::LocalMediation& ads = platform::LocalMediation::Local();
        for (int frame = 0; frame < kSecond && !ads.Showing(); ++frame) Step(1);
        // Also stops the case if an interstitial came up instead, since tapping that away would
        // prove nothing about rewarded videos.
        ASSERT_TRUE(ads.Showing() && ads.Showing()->kind == platform::AdKind::Rewarded);
        // The video runs for 60 frames before it is tapped away, so it is closed while playing and
        // not on its first frame.
        Step(kSecond);
        ads.Tap();
    }
    Step(5 * kSecond);  // a video, or a patient request giving up

    const bool isWatched = answer == Answer::Watched;
    EXPECT_EQ(row.isGranted(*this), isWatched);
    // Closed and Interstitial do show an ad, so a placement is expected from them although no
    // reward is.
    const bool isShown = isWatched || answer == Answer::Closed || answer == Answer::Interstitial;
    // The list is taken once, for the kind this outcome should show.
    const std::vector<std::string> asked = ShownAds(answer == Answer::Interstitial ? "interstitial" : "rewarded");
    if (isShown) {
        // Other ads may have been shown in the same span, so the placement has to be among them,
        // not alone.
        EXPECT_THAT(asked, ::testing::Contains(row.placement)) << "asked with its own placement";
        EXPECT_FALSE(IsShown("PopupDialogCanvas/text")) << "nothing to tell";
    } else {
        EXPECT_THAT(asked, ::testing::IsEmpty());
        // With no ad shown, the player must be told why: missing fill and missing network have
        // different texts.
        EXPECT_EQ(TextOf("PopupDialogCanvas/text"), answer == Answer::NoFill ? "No Video!" : "No Internet!");
    }
    EXPECT_EQ(State()["errors"], 0);
}

// The 27 rows and 5 outcomes combine to 135 cases, and a new row joins them without a change here.
INSTANTIATE_TEST_SUITE_P(EveryButton, RewardedButtonsTest,
                         ::testing::Combine(::testing::Range(size_t{0}, RewardedButtonsTest::Rows().size()),
                                            ::testing::Values(Answer::Watched, Answer::Closed, Answer::NoFill,
                                                              Answer::Interstitial, Answer::Offline)),
                         [](const auto& info) {
                             // Gives names such as Revive_Closed. GoogleTest needs them unique and
                             // made of letters, digits and underscores, so each row's id must be
                             // too.
                             return RewardedButtonsTest::Rows()[std::get<0>(info.param)].id + "_" +
                                    NameOf(std::get<1>(info.param));
                         });

}  // namespace
}  // namespace test
