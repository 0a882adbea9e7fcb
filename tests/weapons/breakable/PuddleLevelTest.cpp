/*
 * Walks the player through a puddle of the first level and checks where the footprints live. They
 * must belong to the level's scene and not to the main one, so that unloading the level removes
 * them along with the puddles' common record of characters.
 */
#include <gtest/gtest.h>

#include "platform/render/SpriteRenderer.h"
#include "platform/scene/Scene.h"
#include "platform/scene/SceneManager.h"
#include "weapons/LevelPlay.h"
#include "weapons/breakable/Puddle.h"

namespace test {
namespace {

class PuddleLevelTest : public LevelPlay {};

TEST_F(PuddleLevelTest, FootprintsFromTheFirstLevelsPuddleLieInThatLevelAndGoWithIt) {
    EnterMatch();
    // The killers leave the player alone on its walk through the mud.
    game::LevelManager::Instance()->canAIAttack = false;
    const std::vector<game::Puddle*> puddles = platform::Scenes().FindAll<game::Puddle>();
    ASSERT_FALSE(puddles.empty());
    game::Puddle& puddle = *puddles.front();
    platform::Scene* levelScene = puddle.Node().GetScene();
    ASSERT_NE(levelScene, &platform::Scenes().Main());
    const platform::Vec3 middle = puddle.Node().Position();
    ASSERT_TRUE(WalkTo(middle, [&] { return puddle.Contains(*Player()); }));
    // Continues the player's line through the middle: standing 1 short of it gives a target 3 past
    // it. The walk then ends more than 6 from the middle, outside the mud.
    const platform::Vec3 beyond = middle + (middle - Player()->Node().Position()) * 3.f;
    ASSERT_TRUE(WalkTo(beyond, [&] { return platform::Distance(Player()->Node().Position(), middle) > 6.f; }));
    // Searches anew on each call, so no pointer to a print is kept across the unload.
    const auto prints = [] {
        std::vector<platform::GameObject*> found;
        for (platform::SpriteRenderer* sprite : platform::Scenes().FindAll<platform::SpriteRenderer>()) {
            if (sprite->Node().name == "Footprint") found.push_back(&sprite->Node());
        }
        return found;
    };
    ASSERT_FALSE(prints().empty()) << "the player leaves muddy footprints";
    for (platform::GameObject* print : prints()) EXPECT_EQ(print->GetScene(), levelScene);
    EXPECT_EQ(game::Puddle::EffectingCount(), 1u);
    EXPECT_EQ(driver.State()["errors"], 0);

    platform::Scenes().Unload(*levelScene);
    // The steps let the unload finish. From here on puddle and levelScene must not be used.
    driver.Step(3);
    EXPECT_TRUE(prints().empty());
    EXPECT_EQ(game::Puddle::EffectingCount(), 0u) << "the puddles' record of who prints went with the level";
}

}  // namespace
}  // namespace test
