/*
 * Checks how a character's collector stacks timed grants and what they do to the character, the
 * profile and the analytics log. Tests feed grants to AddResource, step the clock and read the
 * total from GetResource, or look at effects such as CanDie and the barrier. Time matters
 * throughout: a grant's end decides whether a full stack accepts a new one and when an effect is
 * undone. Reset drops held grants together with their running effects.
 */
#include <fstream>
#include <limits>
#include <string>
#include <vector>

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include "characters/Character.h"
#include "characters/Health.h"
#include "core/data/PlayerDataManager.h"
#include "core/data/Profile.h"
#include "core/flow/GameManager.h"
#include "pickups/collect/Collector.h"
#include "platform/outside/LocalAnalytics.h"
#include "platform/physics/CharacterController.h"
#include "platform/scene/GameObject.h"
#include "services/analytics/GameService.h"
#include "support/WorldTest.h"
#include "weapons/CharacterWeaponManager.h"

namespace {

using game::CollectibleResource;
using game::CollectibleType;

class CollectorTest : public test::WorldTest {
protected:
    CollectorTest() {
        platform::GameObject::Create("data").Add<game::PlayerDataManager>();
        platform::GameObject& game = platform::GameObject::Create("game");
        game.SetActive(false);
        root = &game.Add<game::GameManager>();
        root->characterPrefabs.emplace_back(
            platform::Template("body", [](platform::GameObject& body) { body.Add<game::Character>(); }));
        game.SetActive(true);
        root->SetEnabled(false);  // no level is loaded

        platform::GameObject& object = platform::GameObject::Create("body");
        // The body is assembled while inactive, so health, controller, weapons and barrier are all
        // present when the character activates.
        object.SetActive(false);
        object.Add<game::Health>();
        object.Add<platform::CharacterController>();
        object.Add<game::CharacterWeaponManager>();
        body = &object.Add<game::Character>();
        barrier = &object.CreateChild("barrier");
        barrier->SetActive(false);
        body->protectionBarrier = barrier;
        object.SetActive(true);
    }

    game::Collector& Store() { return body->GetCollector(); }

    game::GameManager* root = nullptr;
    game::Character* body = nullptr;
    platform::GameObject* barrier = nullptr;
};

// Fixes the argument order for the tests. Negative seconds mean a grant that lasts, and a stack
// limit of 0 means no limit.
CollectibleResource Grant(CollectibleType type, float amount, float seconds, int maxStack) {
    return CollectibleResource{type, amount, seconds, maxStack};
}

TEST_F(CollectorTest, AFullStackIsRenewedOnlyByAGrantThatEndsNoEarlierThanItsTop) {
    game::Collector& store = Store();
    EXPECT_TRUE(store.AddResource(Grant(CollectibleType::Speed, 2.f, 5.f, 2)));
    EXPECT_TRUE(store.AddResource(Grant(CollectibleType::Speed, 2.f, 5.f, 2)));
    // Amounts in a stack add up: 2 + 2 = 4, and with a limit of 2 the stack is now full.
    EXPECT_FLOAT_EQ(store.GetResource(CollectibleType::Speed), 4.f);

    EXPECT_FALSE(store.AddResource(Grant(CollectibleType::Speed, 2.f, 1.f, 2))) << "ends before the top";
    EXPECT_FALSE(store.AddResource(Grant(CollectibleType::Speed, 2.f, -1.f, 2))) << "a lasting grant never renews";
    // The 10 s grant takes the place of the 5 s top instead of joining it, so the total stays 4
    // rather than rising to 6.
    EXPECT_TRUE(store.AddResource(Grant(CollectibleType::Speed, 2.f, 10.f, 2))) << "ends after the top";
    EXPECT_FLOAT_EQ(store.GetResource(CollectibleType::Speed), 4.f);

    // The renewed top outlives the one below it, which counts as long as the top
    // does.
    StepSeconds(6.f);
    EXPECT_FLOAT_EQ(store.GetResource(CollectibleType::Speed), 4.f);
    StepSeconds(5.f);
    EXPECT_FLOAT_EQ(store.GetResource(CollectibleType::Speed), 0.f);
    // Even a short grant is accepted now, as the expired stack no longer blocks it.
    EXPECT_TRUE(store.AddResource(Grant(CollectibleType::Speed, 2.f, 1.f, 2)));
}

TEST_F(CollectorTest, AnExpiredTopMakesRoomAtOnce) {
    game::Collector& store = Store();
    ASSERT_TRUE(store.AddResource(Grant(CollectibleType::Speed, 3.f, 0.5f, 1)));
    StepSeconds(1.f);
    // This grant is shorter than the first, yet accepted: the old top ended at 0.5 s, so at 1 s
    // there is nothing left to outlast. The total is 3, not 6, as the expired amount is dropped.
    EXPECT_TRUE(store.AddResource(Grant(CollectibleType::Speed, 3.f, 0.1f, 1)));
    EXPECT_FLOAT_EQ(store.GetResource(CollectibleType::Speed), 3.f);
}

TEST_F(CollectorTest, EqualGrantsShareAStackAndOthersDoNot) {
    game::Collector& store = Store();
    for (int i = 0; i < 5; ++i) EXPECT_TRUE(store.AddResource(Grant(CollectibleType::Speed, 1.f, -1.f, 0)));
    EXPECT_FLOAT_EQ(store.GetResource(CollectibleType::Speed), 5.f) << "no stack limit";

    // This is the same collector under a second name, so Reset is needed to clear the five speed
    // grants first.
    game::Collector& other = Store();
    other.Reset();
    ASSERT_TRUE(other.AddResource(Grant(CollectibleType::ReduceDetectRange, 2.f, 5.f, 1)));
    EXPECT_FALSE(other.AddResource(Grant(CollectibleType::ReduceDetectRange, 2.f, 1.f, 1)))
        << "a grant that differs only in its time is the same stack";
    EXPECT_TRUE(other.AddResource(Grant(CollectibleType::ReduceDetectRange, 3.f, 1.f, 1))) << "another amount";
    // Different amounts form separate stacks of one type, and GetResource sums across them: 2 + 3
    // = 5.
    EXPECT_FLOAT_EQ(other.GetResource(CollectibleType::ReduceDetectRange), 5.f);

    // Removal ignores the time as well: asking with 99 s still finds the 5 s grant of amount 2 and
    // leaves the 3.
    EXPECT_TRUE(other.RemoveResource(Grant(CollectibleType::ReduceDetectRange, 2.f, 99.f, 1)));
    EXPECT_FLOAT_EQ(other.GetResource(CollectibleType::ReduceDetectRange), 3.f);
    EXPECT_FALSE(other.RemoveResource(Grant(CollectibleType::Gold, 1.f, -1.f, 0))) << "never held";
}

TEST_F(CollectorTest, AShieldKeepsItsCharacterAliveForItsTimeAndEndsAtOnceWhenCleared) {
    game::Collector& store = Store();
    ASSERT_TRUE(store.AddResource(Grant(CollectibleType::Shield, 1.f, 1.f, 1)));
    EXPECT_FALSE(body->CanDie());
    EXPECT_TRUE(barrier->IsActiveSelf());
    StepSeconds(1.2f);
    EXPECT_TRUE(body->CanDie());
    EXPECT_FALSE(barrier->IsActiveSelf());

    // The time is far longer than the test needs before Reset, so the shield's end must come from
    // the clearing. Waiting 31 s afterwards passes the moment its timer would have fired.
    ASSERT_TRUE(store.AddResource(Grant(CollectibleType::Shield, 1.f, 30.f, 1)));
    EXPECT_FALSE(body->CanDie());
    store.Reset();
    EXPECT_TRUE(body->CanDie());
    EXPECT_FALSE(barrier->IsActiveSelf());
    EXPECT_FLOAT_EQ(store.GetResource(CollectibleType::Shield), 0.f);
    StepSeconds(31.f);
    EXPECT_TRUE(body->CanDie()) << "the cleared shield's timer is gone";
}

TEST_F(CollectorTest, CoinsGoToTheProfileOnlyWhenThePlayerTakesThem) {
    const int before = root->GetProfile().GetGold();
    Store().AddResource(Grant(CollectibleType::Gold, 3.5f, -1.f, 0));
    EXPECT_EQ(root->GetProfile().GetGold(), before) << "a computer character keeps its coins";
    // The collector holds the unrounded amount; rounding shows up in the whole coins of the
    // profile.
    EXPECT_FLOAT_EQ(Store().GetResource(CollectibleType::Gold), 3.5f);

    body->SetIsPlayer(true);
    Store().AddResource(Grant(CollectibleType::Gold, 3.5f, -1.f, 0));
    Store().AddResource(Grant(CollectibleType::Gold, 2.5f, -1.f, 0));
    // The two amounts pin the rounding down: 3.5 gives 4 and 2.5 gives 2, so 6 in total. Rounding
    // halves up would give 7, and cutting them off 5.
    EXPECT_EQ(root->GetProfile().GetGold(), before + 4 + 2) << "halves round to the even neighbour";
}

TEST_F(CollectorTest, OnlyTheNewestInvisibilityOfAStackLetsItsCharacterDieAgain) {
    game::Collector& store = Store();
    ASSERT_TRUE(store.AddResource(Grant(CollectibleType::Invisible, 1.f, 1.f, 0)));
    // With no stack limit both effects run side by side, ending at 1 s and 3 s. The checks at 1.5
    // s and 3.5 s fall just after each end.
    ASSERT_TRUE(store.AddResource(Grant(CollectibleType::Invisible, 1.f, 3.f, 0)));
    EXPECT_FALSE(body->CanDie());
    StepSeconds(1.5f);
    EXPECT_FALSE(body->CanDie()) << "the older effect's end gives nothing back";
    StepSeconds(2.f);
    EXPECT_TRUE(body->CanDie());

    // Amount 2 puts this grant in a different stack from the earlier ones, and its infinite time
    // means no wait can end it.
    ASSERT_TRUE(store.AddResource(Grant(CollectibleType::Invisible, 2.f, std::numeric_limits<float>::infinity(), 0)));
    StepSeconds(10.f);
    EXPECT_FALSE(body->CanDie()) << "an endless invisibility lasts until the store is cleared";
    store.Reset();
    EXPECT_TRUE(body->CanDie());
}

TEST_F(CollectorTest, ThePlayersFirstKeyLeavesBothKeyEvents) {
    platform::GameObject::Create("service").Add<game::GameService>();
    // The service needs a few steps to initialise, and the assertion stops the test here if it has
    // not, before any key is taken.
    Step(3);
    ASSERT_TRUE(game::GameService::Instance()->ServiceInitialized());
    body->SetIsPlayer(true);
    const int keys = root->GetProfile().GetKey();
    for (int taken = 0; taken < 2; ++taken) Store().AddResource(Grant(CollectibleType::Key, 1.f, -1.f, 0));
    EXPECT_EQ(root->GetProfile().GetKey(), keys + 2);

    std::vector<std::string> events;
    std::ifstream file(platform::LocalAnalytics::Local().File());
    // The log holds one JSON object per line. Entries without an event field are skipped, so other
    // records do not disturb the comparison.
    for (std::string line; std::getline(file, line);) {
        const auto entry = nlohmann::json::parse(line);
        if (entry.contains("event")) events.push_back(entry["event"].get<std::string>());
    }
    const int level = root->CurrentLevel();
    // Comparing the whole list checks order and count too: two keys were taken, yet exactly two
    // events may appear, both named after the current level.
    EXPECT_EQ(events, (std::vector<std::string>{"collect_key_first_lvl_" + std::to_string(level),
                                                "collect_key_second_lvl_" + std::to_string(level)}))
        << "both on the first key, and once";
}

}  // namespace
