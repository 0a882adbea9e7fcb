/*
 * Checks which side quest the manager starts for which role. Quest 0 goes to the killer, a human
 * draws from the others, and `CurrentQuest()` is -1 while none has started. The level is there to
 * supply the player's role.
 */
#include <set>

#include <gtest/gtest.h>

#include "core/level/LevelManager.h"
#include "pickups/quest/SideQuest.h"
#include "pickups/quest/SideQuestManager.h"
#include "platform/scene/GameObject.h"
#include "support/WorldTest.h"

namespace {

class SideQuestManagerTest : public test::WorldTest {
protected:
    SideQuestManagerTest() {
        level = &platform::GameObject::Create("level").Add<game::LevelManager>();
        // Disabled, so that the level runs no updates of its own; each test sets the role by hand.
        level->SetEnabled(false);
        platform::GameObject& object = platform::GameObject::Create("quests");
        quests = &object.Add<game::SideQuestManager>();
        for (int i = 0; i < 4; ++i) {
            platform::GameObject& quest = object.CreateChild("quest");
            // Quests start inactive, so an active one is one the manager has started.
            quest.SetActive(false);
            quests->quests.emplace_back(&quest.Add<game::SideQuest>());
        }
    }

    game::LevelManager* level = nullptr;
    game::SideQuestManager* quests = nullptr;
};

TEST_F(SideQuestManagerTest, AKillerGetsTheFirstQuestAfterTheDelayAndItHidesAndShows) {
    level->playerRole = game::Role::NextBot;
    quests->DelayInit();
    // Nothing at 3.4 s and a quest at 3.7 s puts the delay between the two.
    StepSeconds(3.4f);
    EXPECT_EQ(quests->CurrentQuest(), -1);
    StepSeconds(0.3f);
    ASSERT_EQ(quests->CurrentQuest(), 0);
    EXPECT_TRUE(quests->quests[0]->Node().IsActiveSelf());
    quests->Hide();
    EXPECT_FALSE(quests->quests[0]->Node().IsActiveSelf());
    quests->Show();
    EXPECT_TRUE(quests->quests[0]->Node().IsActiveSelf());
}

TEST_F(SideQuestManagerTest, AHumanDrawsEveryOtherQuestOnceBeforeAnyAgain) {
    level->playerRole = game::Role::Human;
    std::set<int> drawn;
    for (int i = 0; i < 3; ++i) {
        quests->Init();
        drawn.insert(quests->CurrentQuest());
    }
    // Three draws that fill a set of three mean no quest came twice, and 0 was not among them.
    EXPECT_EQ(drawn, (std::set<int>{1, 2, 3}));
    // The fourth draw finds the bag used up. It may repeat any of the three, but still not 0.
    quests->Init();
    EXPECT_GE(quests->CurrentQuest(), 1) << "the bag starts again";

    platform::GameObject::Create("second").Add<game::SideQuestManager>();
    EXPECT_EQ(game::SideQuestManager::Instance(), quests) << "the first manager stays in force";
}

TEST_F(SideQuestManagerTest, AHumanStartsNoQuestWhenOnlyTheKillersOneIsThere) {
    level->playerRole = game::Role::Human;
    // Leaves quest 0 alone in the list: a human has nothing to draw, and the manager must not fall
    // back to it.
    quests->quests.resize(1);
    quests->Init();
    EXPECT_EQ(quests->CurrentQuest(), -1);
    EXPECT_FALSE(quests->quests[0]->Node().IsActiveSelf());
}

}  // namespace
