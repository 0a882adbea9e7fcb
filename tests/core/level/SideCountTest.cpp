#include <vector>

#include <gtest/gtest.h>

#include "characters/CharacterProperty.h"
#include "characters/Role.h"
#include "core/level/detail/CastPlan.h"
#include "core/level/detail/SideCount.h"

namespace {

using game::LevelResult;
using game::Role;
using game::detail::CastPlan;
using game::detail::SideCount;

TEST(CastPlan, KillersAreTheNextBotEntriesHalvedForAKillerPlayer) {
    using game::CharacterProperty;
    struct Case {
        std::vector<CharacterProperty> cast;
        bool isKillerPlayer;
        int total;
        int killers;
    };
    const std::vector<Case> cases{
        // The player is the only killer: ceiling(2 x 0.5).
        {{CharacterProperty(Role::NextBot, 2), CharacterProperty(Role::Gunner, 4)}, true, 6, 1},
        {{CharacterProperty(Role::NextBot, 3), CharacterProperty(Role::Gunner, 5)}, false, 8, 3},
        {{CharacterProperty(Role::NextBot, 3), CharacterProperty(Role::Gunner, 5)}, true, 8, 2},
        // Only `NextBot` entries stand for killers; other killer roles in the cast count as bodies alone.
        {{CharacterProperty(Role::Thrower, 2), CharacterProperty(Role::NextBot, 1), CharacterProperty(Role::Human, 1)},
         false,
         4,
         1},
        {{}, false, 0, 0},
    };
    for (size_t i = 0; i < cases.size(); ++i) {
        SCOPED_TRACE(i);
        const CastPlan plan = CastPlan::Of(cases[i].cast, cases[i].isKillerPlayer);
        EXPECT_EQ(plan.total, cases[i].total);
        EXPECT_EQ(plan.killers, cases[i].killers);
    }
}

// A cast of six as spawned: all start human, and three take killer roles.
SideCount SpawnedCast() {
    SideCount count;
    count.Reset(6);
    for (size_t i : {0u, 1u, 2u}) count.ChangeRole(i, Role::NextBot);
    return count;
}

TEST(SideCount, KillerRolesMoveMembersOverOnce) {
    SideCount count;
    count.Reset(6);
    EXPECT_EQ(count.Humans(), 6);
    EXPECT_EQ(count.Killers(), 0);
    // A human role changes nothing, even for a member that already is human.
    EXPECT_FALSE(count.ChangeRole(3, Role::Gunner));
    EXPECT_TRUE(count.ChangeRole(0, Role::ZombieE));
    EXPECT_EQ(count.Humans(), 5);
    EXPECT_EQ(count.Killers(), 1);
    // Killer to killer, and killer back to a human role: the member stays counted where it is.
    EXPECT_FALSE(count.ChangeRole(0, Role::Thrower));
    EXPECT_FALSE(count.ChangeRole(0, Role::Human));
    EXPECT_FALSE(count.ChangeRole(0, Role::Monster));
    EXPECT_EQ(count.Humans(), 5);
    EXPECT_EQ(count.Killers(), 1);
    // Past the cast: not counted.
    EXPECT_FALSE(count.ChangeRole(6, Role::NextBot));
    EXPECT_FALSE(count.Die(6));
    EXPECT_EQ(count.Humans(), 5);
    EXPECT_EQ(count.Killers(), 1);
}

TEST(SideCount, DeathsCountOnceOnTheMembersSide) {
    SideCount count = SpawnedCast();
    EXPECT_TRUE(count.Die(4));
    EXPECT_FALSE(count.Die(4));
    EXPECT_TRUE(count.Die(1));
    EXPECT_FALSE(count.Die(1));
    EXPECT_EQ(count.Humans(), 2);
    EXPECT_EQ(count.Killers(), 2);
    // A dead member taking a killer role moves nobody.
    EXPECT_TRUE(count.ChangeRole(4, Role::NextBot));
    EXPECT_EQ(count.Humans(), 2);
    EXPECT_EQ(count.Killers(), 2);
    EXPECT_FALSE(count.Die(4));
    EXPECT_EQ(count.Killers(), 2);
}

TEST(SideCount, DecidesByThePlayerFirstThenBySides) {
    struct Case {
        int humans;
        int killers;
        bool hasPlayer;
        bool isPlayerAlive;
        Role playerRole;
        LevelResult expected;
    };
    const std::vector<Case> cases{
        {0, 2, true, true, Role::NextBot, LevelResult::Win},
        {0, 2, true, true, Role::Gunner, LevelResult::Lose},
        {3, 0, true, true, Role::Gunner, LevelResult::Win},
        {3, 0, true, true, Role::ZombieA, LevelResult::Lose},
        {3, 2, true, true, Role::Gunner, LevelResult::NotDecided},
        // A dead player loses, even with the other side gone at the same time.
        {3, 0, true, false, Role::Gunner, LevelResult::Lose},
        {0, 2, true, false, Role::NextBot, LevelResult::Lose},
        // Without a player nothing is decided.
        {0, 2, false, false, Role::NextBot, LevelResult::NotDecided},
        // Both sides empty: the humans' loss is seen first.
        {0, 0, true, true, Role::Gunner, LevelResult::Lose},
        {0, 0, true, true, Role::NextBot, LevelResult::Win},
    };
    for (size_t i = 0; i < cases.size(); ++i) {
        SCOPED_TRACE(i);
        const Case& c = cases[i];
        std::vector<SideCount::Member> cast;
        for (int h = 0; h < c.humans; ++h) cast.push_back({Role::Gunner, true});
        for (int k = 0; k < c.killers; ++k) cast.push_back({Role::ZombieB, true});
        SideCount count;
        count.Recount(cast);
        EXPECT_EQ(count.Decide(c.hasPlayer, c.isPlayerAlive, c.playerRole), c.expected);
    }
}

// A revive counts the living anew; the player is counted as living by its caller, and later deaths and role changes
// go on from the recount.
TEST(SideCount, RecountStartsFromTheLiving) {
    SideCount count;
    count.Recount({{Role::Gunner, true},
                   {Role::NextBot, false},
                   {Role::Batsman, true},
                   {Role::Thrower, true},
                   {Role::Gunner, false}});
    EXPECT_EQ(count.Humans(), 2);
    EXPECT_EQ(count.Killers(), 1);
    EXPECT_FALSE(count.Die(1));
    EXPECT_TRUE(count.ChangeRole(2, Role::ZombieC));
    EXPECT_FALSE(count.ChangeRole(3, Role::ZombieC));
    EXPECT_EQ(count.Humans(), 1);
    EXPECT_EQ(count.Killers(), 2);
    EXPECT_TRUE(count.Die(3));
    EXPECT_TRUE(count.Die(2));
    EXPECT_EQ(count.Killers(), 0);
    EXPECT_EQ(count.Decide(true, true, Role::Gunner), LevelResult::Win);
}

}  // namespace
