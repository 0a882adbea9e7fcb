#include <gtest/gtest.h>

#include "characters/Character.h"
#include "characters/CharacterAction.h"
#include "characters/Role.h"
#include "core/data/Stats.h"
#include "core/data/TypeEquipment.h"
#include "core/flow/GameManager.h"
#include "core/flow/GameState.h"
#include "support/WorldTest.h"

namespace {

using ClassWideStateTest = test::WorldTest;

// A test quits and restarts the game on the same data folder; nothing class-wide may leak into the new run.
TEST_F(ClassWideStateTest, StaticEventsAndUpgradesEndWithTheApplication) {
    const size_t listenersBefore = platform::EventBase::ListenerCount();
    game::Character::OnDie().Add([](game::Character&, game::Character*) {});
    game::Character::OnRoleChanged().Add([](game::Character&, game::Role) {});
    game::GameManager::GetStats().hp = 3;
    ASSERT_EQ(platform::EventBase::ListenerCount(), listenersBefore + 2);

    Restart();

    EXPECT_EQ(platform::EventBase::ListenerCount(), listenersBefore);
    EXPECT_EQ(game::GameManager::GetStats().hp, 0);
    EXPECT_EQ(game::GameManager::Instance(), nullptr);
}

// Stored keys and animator parameters are spelled by these names, so a shifted or missing entry breaks saved data or
// the bodies' animations.
TEST(EnumerationNames, MatchTheSpellingsThatDataAndContentUse) {
    EXPECT_EQ(game::ToString(game::TypeEquipment::HAT), "HAT");
    EXPECT_EQ(game::ToString(game::TypeEquipment::SKILL), "SKILL");
    EXPECT_EQ(game::ToString(game::TypeEquipment::COIN), "COIN");
    EXPECT_EQ(game::ToString(game::CharacterAction::Run), "Run");
    EXPECT_EQ(game::ToString(game::CharacterAction::IsTauntAfterAttack), "IsTauntAfterAttack");
    EXPECT_EQ(game::ToString(game::CharacterAction::Cry), "Cry");
    EXPECT_EQ(game::ToString(game::Role::GunnerG), "GunnerG");
    EXPECT_EQ(game::ToString(game::Role::RangedZombie), "RangedZombie");
    EXPECT_EQ(game::ToString(game::Role::Thrower), "Thrower");
    EXPECT_EQ(game::ToString(game::GameState::CHOOSE_ROLE), "CHOOSE_ROLE");
    EXPECT_EQ(game::ToString(game::Stats::Type::AtkSpeed), "AtkSpeed");
    EXPECT_EQ(game::ToString(game::Stats::Type::Armor), "Armor");
    // Past the last member there is no name.
    EXPECT_EQ(game::ToString(game::Role(game::kRoleCount)), "");
    EXPECT_EQ(game::ToString(game::TypeEquipment(5)), "");
    EXPECT_EQ(game::ToString(game::CharacterAction(15)), "");
}

}  // namespace
