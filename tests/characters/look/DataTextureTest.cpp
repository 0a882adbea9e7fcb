/*
 * Fills the five icon lists of a DataTexture and checks what each lookup gives inside its list, at
 * or past its end, and below zero.
 */
#include <gtest/gtest.h>

#include "characters/look/DataTexture.h"
#include "platform/widgets/Sprite.h"

namespace {

using game::DataTexture;
using game::SpritePtr;

// Makes a new object on every call, so comparing pointers tells the icons apart.
SpritePtr Icon() {
    return std::make_shared<platform::Sprite>();
}

TEST(DataTextureTest, LooksUpIconsAndAnswersNoneAtOrPastTheEnd) {
    DataTexture icons;
    icons.ListIconHats = {Icon(), Icon()};
    icons.ListIconSkins = {Icon()};
    icons.ListIconPets = {Icon(), Icon(), Icon()};
    icons.ListIconSkills = {Icon(), Icon()};
    icons.ListIconSprKey = {Icon(), Icon()};

    EXPECT_EQ(icons.GetIconHat(1), icons.ListIconHats[1]);
    EXPECT_EQ(icons.GetIconHat(2), nullptr);
    EXPECT_EQ(icons.GetIconSkin(0), icons.ListIconSkins[0]);
    EXPECT_EQ(icons.GetIconSkin(1), nullptr);
    EXPECT_EQ(icons.GetIconPet(2), icons.ListIconPets[2]);
    EXPECT_EQ(icons.GetIconPet(7), nullptr);
    // A skill index of -1 gives the first icon, whereas the same index for a hat throws.
    EXPECT_EQ(icons.GetIconSkill(-1), icons.ListIconSkills[0]);
    EXPECT_EQ(icons.GetIconSkill(1), icons.ListIconSkills[1]);
    EXPECT_EQ(icons.GetIconSkill(2), nullptr);
    // The key icon goes by a flag: true picks entry 0, false entry 1.
    EXPECT_EQ(icons.GetIconKey(true), icons.ListIconSprKey[0]);
    EXPECT_EQ(icons.GetIconKey(false), icons.ListIconSprKey[1]);
    EXPECT_THROW(icons.GetIconHat(-1), std::out_of_range);
}

}  // namespace
