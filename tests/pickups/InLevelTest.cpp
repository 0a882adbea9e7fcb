/*
 * Moves the player of a running game onto placed pickups and quest letters, then compares the
 * collector, the profile and the scene with what each grant should give. The fixture starts the
 * game on a temporary data folder, passes the lobby and stops the computer characters from
 * attacking before a test body runs. Tests set a position directly and then step the driver, since
 * the taking happens in the game's own update. Level, player and profile are reached through the
 * game's singletons, so an object found before a level change has to be looked up again after it.
 */
#include <algorithm>
#include <string>
#include <vector>

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include "characters/Character.h"
#include "characters/look/DataTextureSkin.h"
#include "characters/look/SkinChanger.h"
#include "core/camera/PerspectiveCamera.h"
#include "core/data/DataLevel.h"
#include "core/data/Profile.h"
#include "core/flow/GameManager.h"
#include "core/level/LevelManager.h"
#include "pickups/collect/Collectible.h"
#include "pickups/collect/CollectibleParameter.h"
#include "pickups/collect/Collector.h"
#include "pickups/collect/StealthBox.h"
#include "pickups/quest/KillQuest.h"
#include "pickups/quest/LetterQuest.h"
#include "pickups/quest/SideQuestManager.h"
#include "platform/input/Input.h"
#include "platform/render/Renderer.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/SceneManager.h"
#include "platform/widgets/SpriteImage.h"
#include "platform/widgets/Text.h"
#include "playtest/Driver.h"
#include "support/FirstRun.h"
#include "support/TempFolder.h"

namespace test {
namespace {

using game::Character;
using game::Collectible;
using game::CollectibleType;
using nlohmann::ordered_json;

/// Frames that any one step of the road may take.
constexpr int kPatienceFrames = 60 * 20;
/// Frames for a pickup under the player to be taken, and the most that a taken pickup of the level takes to come back.
constexpr int kTakeFrames = 5;
constexpr int kRespawnFrames = 60 * 30;

/// The first level of a fresh install, played by moving the player onto the placed pickups and letters.
class InLevelTest : public ::testing::Test {
protected:
    // The data folder and the driver are members, so the game is already built when this body
    // runs. A wait that runs out in here is a fatal failure, after which googletest does not run
    // the test body.
    InLevelTest() {
        EnterPlay();
        // The killers leave the player alone while the effects run their course.
        game::LevelManager::Instance()->canAIAttack = false;
    }

    // Also used for a second entry, after a quit or a win, so it begins by waiting for the lobby
    // and assumes nothing about the screen it starts from.
    void EnterPlay() {
        EXPECT_TRUE(test::StepToLobby(driver));
        driver.Press("UiMainLobby/btnHide");
        StepUntil("play", [this] {
            const ordered_json state = driver.State();
            // Both halves are needed: placed pickups are looked up straight after this, so the
            // level must have finished loading as well as have changed state.
            return state["gameState"] == "IN_GAME" && state["loading"] == false;
        });
    }

    // The condition is tested before each step, so one that already holds costs no frame. FAIL
    // leaves just this function, and a caller goes on with its next statement after a timeout.
    template <class Condition>
    void StepUntil(const std::string& what, Condition reached) {
        for (int frame = 0; frame < kPatienceFrames; ++frame) {
            if (reached()) return;
            driver.Step(1);
        }
        FAIL() << "never reached " << what;
    }

    bool IsPressable(std::string_view name) const { return test::IsPressable(driver, name); }

    static Character& Player() { return *game::LevelManager::Instance()->Player(); }
    static game::Profile& Profile() { return game::GameManager::Instance()->GetProfile(); }

    /// The level's placed pickup of that kind.
    static Collectible& Placed(std::string_view kind) {
        for (const auto& entry : game::LevelManager::Instance()->Collectibles()) {
            Collectible* pickup = entry.Get();
            // Pickups without a parameter are skipped, and the first match wins when the level
            // places several of a kind. Every call walks the list again, so the answer belongs to
            // the level now loaded.
            if (pickup && pickup->parameter && pickup->parameter->name == kind) return *pickup;
        }
        throw std::runtime_error("the level places no " + std::string(kind));
    }

    /// Puts the player on the pickup and lets the store take it.
    void TakeWithPlayer(const Collectible& pickup) {
        // The player is put there in one move, not walked, so the pickup has to be noticed by the
        // game's update in the frames that follow.
        Player().SetPosition(pickup.Node().Position());
        driver.Step(kTakeFrames);
    }

    /// As `TakeWithPlayer`, once the pickup lies in the level: one that a passer-by took before the others were held
    /// still comes back in its time.
    void TakeWhenBack(const Collectible& pickup) {
        // Waits up to 1800 frames, which is 30 seconds of play, and no frames at all for a pickup
        // that is alive. If it never comes back the player is still moved there, and the test's
        // checks on the grant report it.
        for (int frame = 0; frame < kRespawnFrames && !pickup.IsAlive(); ++frame) driver.Step(1);
        TakeWithPlayer(pickup);
    }

    /// The live letters lying in the level.
    static std::vector<Collectible*> Letters() {
        std::vector<Collectible*> letters;
        // Searches the whole scene and not the level's own list, and leaves out letters that are
        // already taken, so the count of the result tells how many are on offer.
        for (Collectible* pickup : platform::Scenes().FindAll<Collectible>()) {
            if (pickup->parameter && pickup->parameter->IsLetterCollectible() && pickup->IsAlive()) {
                letters.push_back(pickup);
            }
        }
        return letters;
    }

    // Must stay declared before the driver: members are built in order and destroyed in reverse,
    // so the folder exists before the game opens it and outlives the game.
    TempFolder data;
    playtest::Driver driver{{.dataFolder = data.Path()}};
};

TEST_F(InLevelTest, EachEffectStartsShowsAndEndsOnThePlayer) {
    // The others stand where they are, so that none takes a pickup before the player comes for it again.
    for (const auto& body : game::LevelManager::Instance()->Characters()) {
        if (body && !body->IsPlayer()) body->BeginReTransform();
    }
    Character& player = Player();
    game::Collector& store = player.GetCollector();
    // Read before the first grant, as the later checks measure the speed as this value plus 6 for
    // each grant held.
    const float baseSpeed = player.Speed();

    TakeWhenBack(Placed("speed"));
    EXPECT_FLOAT_EQ(store.GetResource(CollectibleType::Speed), 6.f);
    EXPECT_FLOAT_EQ(player.Speed(), baseSpeed + 6.f);
    EXPECT_FALSE(Placed("speed").IsAlive()) << "a taken pickup hides";
    // A bonus button's grant of the same kind stacks on it, up to its stack of two.
    EXPECT_TRUE(store.AddResource({CollectibleType::Speed, 6.f, 6.f, 2}));
    // The pickup and the grant above already fill the stack of two, so a third is refused and the
    // speed stays at 12 over the base, not 18.
    EXPECT_FALSE(store.AddResource({CollectibleType::Speed, 6.f, 1.f, 2}));
    EXPECT_FLOAT_EQ(player.Speed(), baseSpeed + 12.f);
    // Seven seconds are 420 frames, enough for both six-second grants to run out, so the speed
    // must be back at exactly the base.
    driver.Step(60 * 7);
    EXPECT_FLOAT_EQ(player.Speed(), baseSpeed);

    TakeWhenBack(Placed("shield"));
    ASSERT_TRUE(player.protectionBarrier);
    EXPECT_TRUE(player.protectionBarrier->IsActiveSelf());
    EXPECT_FALSE(player.CanDie());
    driver.Step(60 * 6 + 10);
    EXPECT_FALSE(player.protectionBarrier->IsActiveSelf());
    EXPECT_TRUE(player.CanDie());

    const auto& invisible = game::GameManager::Instance()->dataTextureSkin->InvisibleMaterial;
    ASSERT_TRUE(invisible);
    // The list is gathered once, body renderers first and first-person ones last. The checks below
    // rely on that order: front() stands for the body and back() for the hands.
    const std::vector<platform::Renderer*> body = [&] {
        std::vector<platform::Renderer*> renderers;
        for (const auto& renderer : player.GetSkinChanger()->BodyRenderers()) renderers.push_back(renderer.Get());
        // The hands seen in first person go see-through with the rest.
        const game::PerspectiveCamera* view = player.GetPerspectiveCamera();
        EXPECT_TRUE(view && !view->firstPersonRenderers.empty());
        if (view) {
            for (const auto& renderer : view->firstPersonRenderers) renderers.push_back(renderer.Get());
        }
        return renderers;
    }();
    ASSERT_FALSE(body.empty());
    // These are copies of the material lists, taken before the pickup, so they still hold the old
    // looks when the effect has replaced the renderers' own lists.
    const auto before = body.front()->Materials();
    const auto handsBefore = body.back()->Materials();
    TakeWhenBack(Placed("invisibility"));
    EXPECT_GT(store.GetResource(CollectibleType::Invisible), 0.f);
    for (platform::Renderer* renderer : body) {
        // The size is asserted first because front() on an empty list is undefined, and because
        // the effect must replace all the materials, not add one to them.
        ASSERT_EQ(renderer->Materials().size(), 1u);
        EXPECT_EQ(renderer->Materials().front(), invisible);
    }
    EXPECT_FALSE(player.CanDie());
    driver.Step(60 * 8 + 10);
    EXPECT_EQ(body.front()->Materials(), before) << "the looks come back";
    EXPECT_EQ(body.back()->Materials(), handsBefore) << "the hands' looks come back";
    EXPECT_TRUE(player.CanDie());

    TakeWhenBack(Placed("quiet"));
    EXPECT_FLOAT_EQ(store.GetResource(CollectibleType::ReduceDetectRange), 6.f);
    driver.Step(60 * 12 + 10);
    EXPECT_FLOAT_EQ(store.GetResource(CollectibleType::ReduceDetectRange), 0.f);
}

TEST_F(InLevelTest, TheStealthBoxSeatsThePlayerWhileItStandsStill) {
    Character& player = Player();
    TakeWithPlayer(Placed("stealth"));
    std::vector<game::StealthBox*> boxes = platform::Scenes().FindAll<game::StealthBox>();
    ASSERT_EQ(boxes.size(), 1u);
    game::StealthBox& box = *boxes.front();
    EXPECT_EQ(box.User(), &player);
    driver.Step(10);
    EXPECT_TRUE(box.IsInStealthMode()) << "the player stands still";
    EXPECT_FALSE(player.CanDie());
    EXPECT_GE(player.GetCollector().GetResource(CollectibleType::ReduceDetectRange), 10001.f);
    // Sitting and being hard to detect end separately: after these 390 frames the player is still
    // seated in the box, while the reduced detection range has dropped to zero.
    driver.Step(60 * 6 + 30);
    EXPECT_TRUE(box.IsInStealthMode());
    EXPECT_FLOAT_EQ(player.GetCollector().GetResource(CollectibleType::ReduceDetectRange), 0.f)
        << "the hiding lasts the grant's amount from sitting down";

    // The stick pushed ahead walks the player out of its seat.
    driver.Touch(1, platform::TouchPhase::Began, {220.f, 525.f});
    // A frame between the two phases lets the game see the touch begin at the stick's rest point.
    // The move then goes from y 525 to 445, and a smaller y is further up the screen.
    driver.Step(1);
    driver.Touch(1, platform::TouchPhase::Moved, {220.f, 445.f});
    driver.Step(10);
    EXPECT_FALSE(box.IsInStealthMode());
    EXPECT_TRUE(player.CanDie());
    EXPECT_FLOAT_EQ(player.GetCollector().GetResource(CollectibleType::ReduceDetectRange), 0.f);
    driver.Touch(1, platform::TouchPhase::Ended, {220.f, 445.f});

    driver.Step(60 * 17);
    EXPECT_FALSE(box.IsActiveAndEnabled()) << "the box goes back to its pool when the grant ends";
}

TEST_F(InLevelTest, APickupThatIsNotAliveCannotBeTaken) {
    Collectible& shield = Placed("shield");
    // Clears the alive flag without going through a taking, so the model stays shown. The last
    // check uses this: a model still active means that the player's visit did not set off the
    // hiding.
    shield.SetIsAlive(false);
    TakeWithPlayer(shield);
    EXPECT_FLOAT_EQ(Player().GetCollector().GetResource(CollectibleType::Shield), 0.f);
    EXPECT_TRUE(shield.model->IsActiveSelf()) << "it was never taken";
}

TEST_F(InLevelTest, AKeySurvivesARetryAsCollected) {
    // Counts are compared with this starting value. The first taking makes it one more, and the
    // visit after the retry must leave it there, not at two more.
    const int keys = Profile().GetKey();
    TakeWithPlayer(Placed("key"));
    EXPECT_EQ(Profile().GetKey(), keys + 1);
    ASSERT_TRUE(game::GameManager::Instance()->GetDataLevel().isKeyCollected);

    game::GameManager::Instance()->QuitLevel();
    EnterPlay();
    Collectible& again = Placed("key");
    EXPECT_FALSE(again.IsAlive()) << "this level's key was taken before";
    TakeWithPlayer(again);
    EXPECT_EQ(Profile().GetKey(), keys + 1);
}

TEST_F(InLevelTest, TheLetterQuestWinsTheLevelAndTheKillersQuestPaysForItsLetters) {
    // Kept as a baseline, so that the final check reports just the errors raised during this test.
    const int errors = driver.State()["errors"];
    // Waits for the current level's draw, as the index is negative until a quest is chosen. It is
    // called once for each level, since a quest found in the first says nothing about the second.
    const auto chosen = [this] {
        game::SideQuestManager* quests = game::SideQuestManager::Instance();
        StepUntil("a side quest", [&] { return quests && quests->CurrentQuest() >= 0; });
        return quests->quests.at(size_t(quests->CurrentQuest())).Get();
    };
    const auto* quest = dynamic_cast<const game::LetterQuest*>(chosen());
    ASSERT_NE(quest, nullptr) << "a human player draws a letter quest";
    const std::string word = quest->Mission();
    ASSERT_FALSE(word.empty());

    int gold = Profile().GetGold();
    for (size_t i = 0; i < word.size(); ++i) {
        const std::vector<Collectible*> letters = Letters();
        ASSERT_EQ(letters.size(), 1u) << "one letter at a time";
        // The player stands where the last letter was taken, so this checks that each new one is
        // laid at least 50 units from there.
        EXPECT_GE(platform::Distance(letters.front()->Node().Position(), Player().Node().Position()), 50.f);
        // Read again before each letter, so after the loop it holds the gold from just before the
        // last one. The reward check uses at least, since other coins may come in during the same
        // frames.
        gold = Profile().GetGold();
        TakeWithPlayer(*letters.front());
        EXPECT_EQ(quest->CollectedLetter(), int(i + 1));
        // The bar shows the share of the word collected: with a word of four letters the first
        // fills 0.25 and the last 1.
        EXPECT_NEAR(quest->progressImage->FillAmount(), float(i + 1) / float(word.size()), 1e-5f);
    }
    EXPECT_EQ(quest->missionCharacter->GetText(), "Mission Accomplished");
    EXPECT_EQ(game::LevelManager::Instance()->Result(), game::LevelResult::Win);
    EXPECT_GE(Profile().GetGold(), gold + game::LetterQuest::kRewardGold);
    EXPECT_TRUE(Letters().empty()) << "no letter after the word's last";

    // The next level makes the player a killer, who gets the kill quest.
    StepUntil("the win screen", [this] { return IsPressable("UiWin/btnCollectGold"); });
    driver.Press("UiWin/btnCollectGold");
    EnterPlay();
    const auto* kill = dynamic_cast<const game::KillQuest*>(chosen());
    ASSERT_NE(kill, nullptr);
    const size_t letters = kill->Mission().size();
    ASSERT_GT(letters, 0u);
    for (size_t i = 0; i < letters; ++i) {
        ASSERT_EQ(Letters().size(), 1u);
        // Coins lying by the letter go into the store as well as the profile.
        const auto coins = [] { return int(Player().GetCollector().GetResource(CollectibleType::Gold)); };
        // Taking the store's coins off the profile's gold cancels those picked up by chance. With
        // 100 in the profile and none in the store, a letter and 3 coins give 103 plus the
        // letter's pay, less 3, which leaves exactly the pay as the difference.
        gold = Profile().GetGold() - coins();
        TakeWithPlayer(*Letters().front());
        EXPECT_EQ(Profile().GetGold() - coins(), gold + game::KillQuest::kLetterGold) << "letter " << i;
    }
    EXPECT_TRUE(Letters().empty()) << "the kill quest ends after its word";
    EXPECT_EQ(game::LevelManager::Instance()->Result(), game::LevelResult::NotDecided) << "and wins nothing";
    EXPECT_EQ(driver.State()["errors"], errors);
}

}  // namespace
}  // namespace test
