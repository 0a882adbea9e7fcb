/*
 * Checks that faces are drawn from a bag without repeats until the bag is used up, and that the
 * nicknames on offer differ from one another.
 */
#include <set>

#include <gtest/gtest.h>

#include "characters/look/NameGenerator.h"
#include "characters/look/NextBotData.h"
#include "platform/widgets/Sprite.h"
#include "support/WorldTest.h"

namespace {

using game::NextBotData;

class NextBotDataTest : public test::WorldTest {};

TEST_F(NextBotDataTest, HandsOutEveryFaceOnceBeforeAnyRepeats) {
    NextBotData faces;
    for (int i = 0; i < 4; ++i) faces.images.push_back(std::make_shared<platform::Sprite>());
    for (int round = 0; round < 3; ++round) {
        std::set<const platform::Sprite*> shown;
        // Sprites are told apart by address, so four different pointers in a round of four draws
        // mean that none came twice.
        for (int i = 0; i < 4; ++i) shown.insert(faces.GetRandomImage().get());
        EXPECT_EQ(shown.size(), 4u) << "round " << round;
    }
    // A face added at run time, as the gallery picture is, joins when the bag is next refilled.
    faces.images.push_back(std::make_shared<platform::Sprite>());
    faces.Init();
    std::set<const platform::Sprite*> shown;
    for (int i = 0; i < 5; ++i) shown.insert(faces.GetRandomImage().get());
    EXPECT_EQ(shown.size(), 5u);
}

TEST(NameGeneratorTest, OffersDistinctNicknames) {
    const auto names = game::NameGenerator::Names();
    // The exact count is fixed here, so adding or removing a nickname means changing this number
    // too.
    EXPECT_EQ(names.size(), 154u);
    EXPECT_EQ(std::set<std::string_view>(names.begin(), names.end()).size(), names.size());
}

}  // namespace
