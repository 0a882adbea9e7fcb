/*
 * Puts a MaterialModifier on props that share one material and checks that they are coloured while
 * the shared material stays white. The random props are judged by saturation and value, because
 * their hue is not known beforehand. The prop with `isRandom` off must take `mainColor` exactly.
 */
#include <algorithm>

#include <gtest/gtest.h>

#include "characters/look/MaterialModifier.h"
#include "platform/render/Mesh.h"
#include "platform/render/MeshRenderer.h"
#include "support/WorldTest.h"

namespace {

using namespace platform;
using game::MaterialModifier;

class MaterialModifierTest : public test::WorldTest {};

TEST_F(MaterialModifierTest, GivesEachPropItsOwnColourOfTheFixedSaturationAndValue) {
    auto shared = std::make_shared<Material>("Lit");
    std::vector<MeshRenderer*> props;
    for (int i = 0; i < 3; ++i) {
        auto& prop = GameObject::Create("prop");
        props.push_back(&prop.Add<MeshRenderer>(Mesh::Box(), shared));
        prop.Add<MaterialModifier>();
    }
    auto& plain = GameObject::Create("plain");
    auto& plainRenderer = plain.Add<MeshRenderer>(Mesh::Box(), shared);
    auto& fixed = plain.Add<MaterialModifier>();
    fixed.isRandom = false;
    fixed.mainColor = Rgb(0x336699);
    Step();

    for (const MeshRenderer* prop : props) {
        const Color color = prop->GetMaterial()->MainColor();
        const float high = std::max({color.r, color.g, color.b});
        const float low = std::min({color.r, color.g, color.b});
        EXPECT_NEAR(high, 0.87f, 1e-4f);
        // Saturation is (high - low) / high. With high at 0.87 and saturation at 0.25, the lowest
        // channel is 0.87 * 0.75 = 0.6525.
        EXPECT_NEAR((high - low) / high, 0.25f, 1e-4f);
    }
    EXPECT_NE(props[0]->GetMaterial()->MainColor(), props[1]->GetMaterial()->MainColor());
    EXPECT_EQ(plainRenderer.GetMaterial()->MainColor(), Rgb(0x336699));
    // Every renderer was given this material, so white here shows that no colour was written into
    // it.
    EXPECT_EQ(shared->MainColor(), colors::kWhite);
}

}  // namespace
