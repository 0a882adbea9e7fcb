#include <gtest/gtest.h>

#include "characters/Character.h"
#include "core/level/LevelManager.h"
#include "game/RoadPlay.h"
#include "pickups/aids/Compass.h"
#include "pickups/aids/Indicator.h"
#include "pickups/aids/Observe.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/SceneManager.h"
#include "platform/widgets/Graphic.h"
#include "playtest/Driver.h"
#include "support/TempFolder.h"
#include "weapons/breakable/Chest.h"

namespace test {
namespace {

using platform::Vec3;

/// The first normal level, shown as the seventh so that NextBots are among the killers, whose chest carries an
/// indicator and whose compass marks the NextBots and spitters.
constexpr std::string_view kOldMill =
    R"({"bonusLevelIndex":0,"bonusStepInterstitialIndex":0,"displayLevel":7,"isKeyCollected":false,"level":1,)"
    R"("levelCountToBonus":3,"levelType":2})";
/// Seeds tried for a match whose cast holds a NextBot or a spitter besides the player.
constexpr uint64_t kSeeds = 12;

int EvilOthers() {
    int count = 0;
    for (const auto& entry : game::LevelManager::Instance()->Characters()) {
        if (entry && !entry->IsPlayer() && game::Observe::IsEvil(entry->GetRole())) ++count;
    }
    return count;
}

/// Puts the player down at `spot` on the ground, its controller carried along.
void PutPlayer(const Vec3& spot) {
    game::Character& player = *game::LevelManager::Instance()->Player();
    player.Node().SetPosition({spot.x, player.Node().Position().y, spot.z});
}

TEST(AidPlacersTest, TheChestsArrowPopsUpAsThePlayerComesNearAndTheCompassMarksTheNextBots) {
    for (uint64_t seed = 1; seed <= kSeeds; ++seed) {
        SCOPED_TRACE(seed);
        TempFolder data;
        playtest::Driver driver{{.dataFolder = data.Path(), .seed = seed}};
        RoadPlay road(driver);
        driver.SetPreference("DataLevel", std::string(kOldMill));
        road.EnterMatch();
        const int evil = EvilOthers();
        if (evil == 0 && seed < kSeeds) continue;
        ASSERT_GT(evil, 0) << "no seed gives a match with a NextBot or a spitter";

        // One marker for each, coloured by its side against the player's.
        game::Compass* compass = game::Compass::Instance();
        ASSERT_NE(compass, nullptr);
        driver.Step(2);
        ASSERT_EQ(int(compass->observes.size()), evil);
        const bool isPlayerEvil = game::Observe::IsEvil(game::LevelManager::Instance()->playerRole);
        for (const auto& marker : compass->observes) {
            ASSERT_TRUE(marker);
            EXPECT_TRUE(marker->Node().IsActiveInHierarchy());
            EXPECT_EQ(marker->Image()->color.g > 0.5f, isPlayerEvil) << "green for the player's side only";
        }

        std::vector<game::Indicator*> arrows = platform::Scenes().FindAll<game::Indicator>(true);
        ASSERT_EQ(arrows.size(), 1u);
        platform::GameObject& arrow = arrows.front()->Node();
        EXPECT_FALSE(arrow.IsActiveSelf()) << "hidden while the player is far";
        const std::vector<game::Chest*> chests = platform::Scenes().FindAll<game::Chest>();
        ASSERT_EQ(chests.size(), 1u);
        const Vec3 chest = chests.front()->Node().Position();
        EXPECT_NEAR(arrow.Position().x, chest.x, 0.01f);
        EXPECT_GT(arrow.Position().y, chest.y + 2.f) << "over the chest";

        // Near it, the arrow shows once and hides by itself; away and back, it shows again.
        PutPlayer(chest + Vec3(0.f, 0.f, 8.f));
        driver.Step(3);
        EXPECT_TRUE(arrow.IsActiveSelf());
        driver.Step(int(2.2f * 60.f));
        EXPECT_FALSE(arrow.IsActiveSelf());
        PutPlayer(chest + Vec3(0.f, 0.f, 40.f));
        driver.Step(3);
        EXPECT_FALSE(arrow.IsActiveSelf());
        PutPlayer(chest + Vec3(0.f, 0.f, 8.f));
        driver.Step(3);
        EXPECT_TRUE(arrow.IsActiveSelf());
        return;
    }
}

}  // namespace
}  // namespace test
