/*
 * Pins the role tables by number: which side each role is on, which roles carry guns, and which
 * roles a display level offers for humans and for killers. The pools and bags are compared entry
 * by entry, so their order and repeats count as well. Dealing is tested with a bag that the caller
 * owns and passes to every draw, which takes one role out and refills the bag only when it is
 * empty.
 */
#include <algorithm>
#include <map>
#include <vector>

#include <gtest/gtest.h>

#include "characters/Role.h"
#include "core/level/EnumUti.h"
#include "core/level/detail/RolePools.h"
#include "platform/math/RandomGenerator.h"

namespace {

using game::EnumUti;
using game::Role;

std::vector<Role> Roles(std::initializer_list<int> values) {
    std::vector<Role> roles;
    for (int value : values) roles.push_back(Role(value));
    return roles;
}

// Takes a copy, so the caller's order is kept; used where the order of a deal is random.
std::vector<Role> Sorted(std::vector<Role> roles) {
    std::sort(roles.begin(), roles.end());
    return roles;
}

// Every role value on its side: 2 to 11 are human, and of those 4 and 6 to 10 carry guns.
TEST(RoleRules, SidesAndGunnersOfEveryRole) {
    for (int value = 0; value < game::kRoleCount; ++value) {
        SCOPED_TRACE(value);
        const Role role = Role(value);
        EXPECT_EQ(EnumUti::IsHuman(role), value >= 2 && value <= 11);
        EXPECT_EQ(EnumUti::IsGunner(role), value == 4 || (value >= 6 && value <= 10));
    }
    EXPECT_TRUE(EnumUti::IsHuman(Role::Human));
    // The name does not decide: this role is no gunner.
    EXPECT_FALSE(EnumUti::IsGunner(Role::GunnerG));
    // Allies are roles of the same side, so two killers are allies just as two humans are.
    EXPECT_TRUE(EnumUti::IsAlly(Role::Gunner, Role::Swordsman));
    EXPECT_TRUE(EnumUti::IsAlly(Role::NextBot, Role::Thrower));
    EXPECT_FALSE(EnumUti::IsAlly(Role::NextBot, Role::Gunner));
    EXPECT_FALSE(EnumUti::IsAlly(Role::GunnerG, Role::Green));
}

TEST(RoleRules, HumanPoolGrowsWithTheDisplayLevel) {
    const std::vector<Role> early = Roles({5, 3, 4, 4, 4});
    const std::vector<Role> second = Roles({6, 5, 3, 4, 4, 4, 10});
    const std::vector<Role> third = Roles({6, 9, 7, 5, 3, 4, 4, 10});
    const std::vector<Role> full = Roles({6, 9, 7, 8, 5, 3, 4, 4, 10});
    // The pool changes at levels 3, 5 and 7 and then stays. Role 4 stands in it three times up to
    // level 4 and twice from level 5 on.
    const std::map<int, std::vector<Role>> expected{{0, early}, {1, early}, {2, early}, {3, second}, {4, second},
                                                    {5, third}, {6, third}, {7, full},  {8, full},   {50, full}};
    for (const auto& [level, pool] : expected) {
        SCOPED_TRACE(level);
        EXPECT_EQ(game::detail::HumanPool(level), pool);
    }
}

TEST(RoleRules, KillerBagOfEachDisplayLevel) {
    // Levels 0 to 2 share one bag, 3 to 7 each have their own, and 8 and above share the last. No
    // entry lies in the human range of 2 to 11. A repeated entry, such as 13 at level 5, is dealt
    // that many times per filling.
    const std::map<int, std::vector<Role>> expected{
        {0, Roles({20, 21})},
        {1, Roles({20, 21})},
        {2, Roles({20, 21})},
        {3, Roles({20, 21, 17, 18})},
        {4, Roles({20, 20, 21, 16, 17, 18, 14})},
        {5, Roles({20, 20, 21, 21, 17, 18, 14, 15, 13, 13})},
        {6, Roles({20, 20, 21, 16, 17, 18, 14, 1, 19, 12})},
        {7, Roles({20, 20, 21, 16, 17, 18, 14, 15, 0, 0})},
        {8, Roles({20, 21, 12, 1, 19, 0, 13, 14, 16, 17, 18, 15})},
        {30, Roles({20, 21, 12, 1, 19, 0, 13, 14, 16, 17, 18, 15})},
    };
    for (const auto& [level, bag] : expected) {
        SCOPED_TRACE(level);
        EXPECT_EQ(game::detail::KillerBag(level), bag);
    }
    // The names that the level's content relies on.
    EXPECT_EQ(game::detail::KillerBag(1), (std::vector<Role>{Role::ZombieE, Role::Thrower}));
}

// A bag deals each of its entries once, repeats as often as they stand in it, before it is filled again; a bag still
// holding roles is not refilled for a new display level.
TEST(RoleRules, KillerBagDealsWithoutReplacementUntilEmpty) {
    // The fixed seed makes each run deal the same; the checks hold for any order.
    platform::RandomGenerator random(7);
    for (int level : {1, 5, 8}) {
        SCOPED_TRACE(level);
        std::vector<Role> bag;
        // The same bag goes through all rounds, so the second and third begin with a refill.
        for (int round = 0; round < 3; ++round) {
            std::vector<Role> dealt;
            const size_t size = game::detail::KillerBag(level).size();
            for (size_t i = 0; i < size; ++i) dealt.push_back(game::detail::DrawFromBag(bag, level, random));
            // The last draw leaves the bag empty: the refill waits for the next draw.
            EXPECT_TRUE(bag.empty());
            EXPECT_EQ(Sorted(dealt), Sorted(game::detail::KillerBag(level)));
        }
    }

    std::vector<Role> bag;
    const Role first = game::detail::DrawFromBag(bag, 1, random);
    // The level 1 bag holds two roles and one is gone, so this draw gets the other one in spite of
    // asking for level 8.
    const Role second = game::detail::DrawFromBag(bag, 8, random);
    EXPECT_NE(first, second);
    EXPECT_EQ(Sorted({first, second}), Sorted({Role::ZombieE, Role::Thrower}));
    EXPECT_TRUE(bag.empty());
    // Empty again: the refill is that of the level asked for now.
    game::detail::DrawFromBag(bag, 8, random);
    // Twelve roles were filled in and one was dealt at once, which leaves eleven.
    EXPECT_EQ(bag.size(), game::detail::KillerBag(8).size() - 1);
}

}  // namespace
