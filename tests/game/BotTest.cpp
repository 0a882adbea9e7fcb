#include <cmath>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include <gmock/gmock.h>
#include <nlohmann/json.hpp>

#include "characters/Character.h"
#include "core/level/EnumUti.h"
#include "core/level/LevelManager.h"
#include "pickups/collect/Collectible.h"
#include "pickups/collect/CollectibleParameter.h"
#include "pickups/props/DoorController.h"
#include "pickups/quest/LetterQuest.h"
#include "pickups/quest/SideQuestManager.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/SceneManager.h"
#include "playtest/CommandProtocol.h"
#include "playtest/Driver.h"
#include "support/FirstRun.h"
#include "support/TempFolder.h"
#include "support/Widgets.h"

namespace test {
namespace {

using nlohmann::ordered_json;

/// Frames that any one step of the road may take: the loading of a level, a camera move, a reveal or a countdown.
constexpr int kPatienceFrames = 60 * 20;
/// Frames that a match may last before it counts as undecided.
constexpr int kMatchFrames = 60 * 150;
/// Frames between two looks at how the match stands.
constexpr int kWatchFrames = 30;
/// Frames that a decided match's end screen is watched with the bot on.
constexpr int kEndFrames = 60 * 8;
/// World units that the player must have walked in a match: it went after its enemies.
constexpr double kLeastWalk = 5.0;

/// A fresh install played by the bot from the lobby on, by touches alone.
class BotGame {
public:
    explicit BotGame(uint64_t seed) : driver({.dataFolder = data.Path(), .seed = seed}) {}

    void Run(const std::string& line) {
        const ordered_json answer = playtest::CommandProtocol(driver).Execute(line);
        ASSERT_EQ(answer["ok"], true) << line << ": " << answer.dump();
    }

    ordered_json StepUntilState(std::string_view gameState) {
        for (int frame = 0; frame < kPatienceFrames; ++frame) {
            driver.Step(1);
            const ordered_json state = driver.State();
            if (state["gameState"] == gameState && state["loading"] == false) return state;
            // A level without a role of its own offers roles for a video: the player keeps the level's.
            if (state["gameState"] == "CHOOSE_ROLE" && IsPressable(driver, "PopupChooseRole/btNoThanks")) {
                driver.Press("PopupChooseRole/btNoThanks");
            }
        }
        ADD_FAILURE() << "never in " << gameState << "; last state " << driver.State().dump();
        return driver.State();
    }

    /// From the first run's screens and the lobby into the play of the level that the stored progress names, as
    /// `role` when one is given in place of the level's own.
    ordered_json StartLevel(std::optional<game::Role> role = std::nullopt) {
        EXPECT_TRUE(StepToLobby(driver)) << "no lobby; last state " << driver.State().dump();
        if (role) {
            game::LevelManager::Instance()->isForcePlayerRole = true;
            game::LevelManager::Instance()->playerRole = *role;
        }
        driver.Press("UiMainLobby/btnHide");
        return StepUntilState("IN_GAME");
    }

    /// As `StartLevel`, choosing `role` on the role popup for a video, when it is one of the offers shown.
    ordered_json StartLevelAs(std::string_view role) {
        Run("ads video");
        EXPECT_TRUE(StepToLobby(driver)) << "no lobby; last state " << driver.State().dump();
        driver.Press("UiMainLobby/btnHide");
        for (int frame = 0; frame < kPatienceFrames && driver.State()["gameState"] != "IN_GAME";
             frame += kWatchFrames) {
            if (const std::optional<std::string> offer = Offer(role)) {
                driver.Press(*offer);
            } else if (IsPressable(driver, "PopupChooseRole/btNoThanks")) {
                driver.Press("PopupChooseRole/btNoThanks");
            }
            driver.Step(kWatchFrames);
        }
        return StepUntilState("IN_GAME");
    }

    /// The pressable button of the role popup's offer of `role`.
    std::optional<std::string> Offer(std::string_view role) const {
        constexpr std::string_view kNames = "PopupChooseRole/Window/Content/Role";
        for (const ordered_json& widget : driver.Widgets()) {
            const std::string name = widget["name"];
            if (!name.starts_with(kNames) || widget["text"] != role) continue;
            const std::string index = name.substr(kNames.size(), name.find('/', kNames.size()) - kNames.size());
            const std::string button = "PopupChooseRole/roleChooserItems/" + index + "/button";
            if (IsPressable(driver, button)) return button;
        }
        return std::nullopt;
    }

    /// Lets the bot play until the match is decided; answers the state then, or the last one seen.
    ordered_json PlayOut() {
        Run("bot on");
        ordered_json state = driver.State();
        for (int frame = 0; frame < kMatchFrames && state["result"] == "NotDecided"; frame += kWatchFrames) {
            driver.Step(kWatchFrames);
            state = driver.State();
        }
        return state;
    }

    TempFolder data;
    playtest::Driver driver;
};

double Walked(const ordered_json& from, const ordered_json& to) {
    return std::hypot(to[0].get<double>() - from[0].get<double>(), to[2].get<double>() - from[2].get<double>());
}

/// The stored progress of a player who has won the first lesson: the second, where the player hunts, is next.
constexpr std::string_view kPastTheFirstLesson =
    R"({"level":2,"levelType":1,"levelCountToBonus":2,"bonusStepInterstitialIndex":0,"bonusLevelIndex":0,)"
    R"("displayLevel":2,"isKeyCollected":false})";

/// The stored progress of a player past both lessons: the first normal level, the old mill, is next, where the
/// player is a gunner.
constexpr std::string_view kPastTheLessons =
    R"({"level":1,"levelType":2,"levelCountToBonus":2,"bonusStepInterstitialIndex":0,"bonusLevelIndex":0,)"
    R"("displayLevel":3,"isKeyCollected":false})";

/// Installs that a side may take to show what it must; each plays one match. Matches differ by install, as the
/// cast, its places and the killers' roles are drawn.
constexpr uint64_t kInstalls = 20;

struct Side {
    std::string_view progress;  ///< The stored level record; empty for a fresh install.
    int switches;               ///< Taps on the switch-weapon button before play: 1 gives the gun.
    std::string_view role;
    bool isChosen;  ///< The role is chosen on the role popup; an install that does not offer it is passed over.
    bool mustWin;
    bool mustLose;
    std::optional<game::Role> forced = std::nullopt;  ///< Played as this role in place of the level's own.
};

/// Whether the level's letter quest has all the letters of its word.
bool HasTheWord() {
    const game::SideQuestManager* quests = game::SideQuestManager::Instance();
    if (!quests || quests->CurrentQuest() < 0) return false;
    const auto* quest = dynamic_cast<const game::LetterQuest*>(quests->quests.at(size_t(quests->CurrentQuest())).Get());
    return quest && !quest->Mission().empty() && quest->CollectedLetter() == int(quest->Mission().size());
}

class BotMatchTest : public testing::TestWithParam<Side> {};

// The first lesson's player is a gunner; played there as a swordsman instead, the switch-weapon button gives the
// gun. The second lesson's player hunts. The bot goes after its enemies, keeps clear of killers that face it, and
// strikes, shoots or kills by touch; as a swordsman it takes the level's shield or invisibility before it closes in
// on a killer that kills by touch. Over a few installs it wins and loses; a decided match has a sound end, and the
// bot leaves the end screen to the player.
TEST_P(BotMatchTest, WinsAndLosesByTouch) {
    const Side& c = GetParam();
    int wins = 0;
    int losses = 0;
    for (uint64_t seed = 1; seed <= kInstalls && ((c.mustWin && wins == 0) || (c.mustLose && losses == 0)); ++seed) {
        SCOPED_TRACE("install " + std::to_string(seed));
        BotGame game(seed);
        if (!c.progress.empty()) game.Run("pref DataLevel text " + std::string(c.progress));
        const ordered_json start = c.isChosen ? game.StartLevelAs(c.role) : game.StartLevel(c.forced);
        ASSERT_FALSE(testing::Test::HasFailure());
        for (int tap = 0; tap < c.switches; ++tap) Tap(game.driver, "Controls/Buttons/Switch/SwitchLabel");
        if (c.isChosen && start["characters"][0]["role"] != c.role) continue;
        ASSERT_EQ(game.driver.State()["characters"][0]["role"], c.role);

        const ordered_json decided = game.PlayOut();
        EXPECT_EQ(decided["errors"], 0);
        // A match that stays undecided has an enemy that nobody reaches; it proves nothing either way.
        if (decided["result"] == "NotDecided") continue;
        const bool isWin = decided["result"] == "Win";
        (isWin ? wins : losses) += 1;
        const ordered_json& player = decided["characters"][0];
        EXPECT_EQ(player["alive"], isWin);
        EXPECT_GT(Walked(start["characters"][0]["position"], player["position"]), kLeastWalk);
        // A win is every enemy down, or else the letter quest's whole word.
        if (isWin && !HasTheWord()) {
            for (const ordered_json& body : decided["characters"]) {
                if (body["human"] != player["human"]) {
                    EXPECT_EQ(body["alive"], false) << body.dump();
                }
            }
        }
        const ordered_json ended = game.StepUntilState("END_GAME");
        game.driver.Step(kEndFrames);
        EXPECT_EQ(game.driver.State()["gameState"], "END_GAME") << "the bot leaves the screens alone";
        EXPECT_EQ(game.driver.State()["level"], ended["level"]);
    }
    if (c.mustWin) {
        EXPECT_GT(wins, 0) << "no win in " << kInstalls << " installs";
    }
    if (c.mustLose) {
        EXPECT_GT(losses, 0) << "no loss in " << kInstalls << " installs";
    }
}

// The lesson's own gun wins there. A gun held by a swordsman hits at a fifth of its damage, as the level's role is
// then not a gunner's: the bot loses there as a gunner by the switch, and wins only where the level's own role is a
// gun. The sword wins there too.
INSTANTIATE_TEST_SUITE_P(Lessons, BotMatchTest,
                         testing::Values(Side{{}, 0, "Gunner", false, true, false},
                                         Side{{}, 0, "Swordsman", false, true, true, game::Role::Swordsman},
                                         Side{{}, 1, "Gunner", false, false, true, game::Role::Swordsman},
                                         Side{kPastTheFirstLesson, 0, "NextBot", false, true, false}),
                         [](const testing::TestParamInfo<Side>& info) {
                             return std::string(info.param.role) + (info.param.switches > 0 ? "BySwitch" : "");
                         });

// Past the lessons the player may take a gunner's role for a video; with the gun at its full damage the bot wins
// the old mill.
INSTANTIATE_TEST_SUITE_P(OldMill, BotMatchTest, testing::Values(Side{kPastTheLessons, 0, "Gunner", true, true, false}),
                         [](const testing::TestParamInfo<Side>& info) { return std::string(info.param.role); });

/// Keeps the level's killers from attacking and takes the computer ones out of the match: they stand where they
/// are and cannot die, so that nothing but the quest decides it.
void SetKillersAside() {
    game::LevelManager& level = *game::LevelManager::Instance();
    level.canAIAttack = false;
    for (const auto& body : level.Characters()) {
        if (body && !body->IsPlayer() && !game::EnumUti::IsHuman(body->GetRole())) body->BeginReTransform();
    }
}

/// The running letter quest, once the level has chosen it; null for another quest.
const game::LetterQuest* ChosenLetterQuest(BotGame& game) {
    game::SideQuestManager* quests = nullptr;
    for (int frame = 0; frame < kPatienceFrames; ++frame) {
        quests = game::SideQuestManager::Instance();
        if (quests && quests->CurrentQuest() >= 0) break;
        game.driver.Step(1);
    }
    if (!quests || quests->CurrentQuest() < 0) return nullptr;
    return dynamic_cast<const game::LetterQuest*>(quests->quests.at(size_t(quests->CurrentQuest())).Get());
}

game::Collectible* LiveLetter() {
    for (game::Collectible* pickup : platform::Scenes().FindAll<game::Collectible>()) {
        if (pickup->parameter && pickup->parameter->IsLetterCollectible() && pickup->IsAlive()) return pickup;
    }
    return nullptr;
}

// With the killers set aside, the bot walks from letter to letter of the first lesson's quest, each far from the
// last, until the whole word wins the level.
TEST(BotQuestTest, CollectsTheQuestsLettersAndTheWordWinsTheLevel) {
    BotGame game(1);
    game.StartLevel();
    ASSERT_FALSE(testing::Test::HasFailure());
    SetKillersAside();
    const game::LetterQuest* quest = ChosenLetterQuest(game);
    ASSERT_NE(quest, nullptr) << "the lesson's human player draws the letter quest";
    const size_t word = quest->Mission().size();
    ASSERT_GT(word, 0u);

    const ordered_json decided = game.PlayOut();
    EXPECT_EQ(quest->CollectedLetter(), int(word)) << decided.dump();
    EXPECT_EQ(decided["result"], "Win") << decided.dump();
    EXPECT_EQ(decided["characters"][0]["alive"], true);
    EXPECT_EQ(decided["errors"], 0);
}

// The old mill's north-west house is shut by a door; a letter laid inside it draws the bot to the door, which opens
// to its look up close, and in through the doorway onto the letter. The killers stand aside, out of the fight.
TEST(BotQuestTest, OpensTheClosedDoorOnItsWayAndWalksThrough) {
    const platform::Vec3 kInHouse{-61.5f, 0.f, 61.5f};
    const platform::Vec3 kDoorway{-48.f, 0.f, 45.f};
    BotGame game(1);
    game.Run("pref DataLevel text " + std::string(kPastTheLessons));
    game.StartLevel();
    ASSERT_FALSE(testing::Test::HasFailure());
    ASSERT_EQ(game.driver.State()["characters"][0]["role"], "Gunner");
    SetKillersAside();
    game::LevelManager& level = *game::LevelManager::Instance();
    game::DoorController* door = nullptr;
    for (game::DoorController* each : platform::Scenes().FindAll<game::DoorController>()) {
        const platform::Vec3 at = each->Node().Position();
        if (std::hypot(at.x - kDoorway.x, at.z - kDoorway.z) < 8.f) door = each;
    }
    ASSERT_NE(door, nullptr);
    ASSERT_FALSE(door->IsOpen());
    const game::LetterQuest* quest = ChosenLetterQuest(game);
    ASSERT_NE(quest, nullptr);
    game::Collectible* letter = LiveLetter();
    ASSERT_NE(letter, nullptr);
    letter->Node().SetPosition({kInHouse.x, letter->Node().Position().y, kInHouse.z});

    game.Run("bot on");
    for (int frame = 0; frame < kMatchFrames && quest->CollectedLetter() == 0; frame += kWatchFrames) {
        game.driver.Step(kWatchFrames);
    }
    EXPECT_TRUE(door->IsOpen());
    EXPECT_EQ(quest->CollectedLetter(), 1);
    const platform::Vec3 at = level.Player()->Node().Position();
    EXPECT_GT(at.z, kDoorway.z) << "inside the house, at " << at.x << ", " << at.z;
    EXPECT_EQ(game.driver.State()["errors"], 0);
}

}  // namespace
}  // namespace test
