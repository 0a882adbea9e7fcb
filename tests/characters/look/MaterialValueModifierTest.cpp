/*
 * Runs a modifier on the second of two materials of a renderer and follows one float property as
 * it climbs to its upper limit and falls back. Another object's renderer holds the same shared
 * material, so a change that leaked out of the slot would show there.
 */
#include <gtest/gtest.h>

#include "characters/look/MaterialValueModifier.h"
#include "platform/render/Mesh.h"
#include "platform/render/MeshRenderer.h"
#include "support/WorldTest.h"

namespace {

using namespace platform;
using game::MaterialValueModifier;

class MaterialValueModifierTest : public test::WorldTest {};

TEST_F(MaterialValueModifierTest, PingPongsItsSlotByAFixedStepPerFrame) {
    auto shared = std::make_shared<Material>("Lit");
    shared->SetFloat("_Strength", 0.5f);
    auto& prop = GameObject::Create("prop");
    auto& renderer = prop.Add<MeshRenderer>(Mesh::Box());
    renderer.SetMaterials({std::make_shared<Material>("Lit"), shared});
    auto& neighbour = GameObject::Create("neighbour").Add<MeshRenderer>(Mesh::Box(), shared);
    auto& modifier = prop.Add<MaterialValueModifier>();
    modifier.targetMaterialSlot = 1;
    modifier.propertyName = "_Strength";
    modifier.valueMin = 0.f;
    modifier.valueMax = 1.f;
    // One frame adds or takes 0.3: from 0.5 to 0.8, then 1.1 is held at 1 and the direction turns,
    // so 0.7, 0.4 and 0.1 follow; -0.2 is held at 0 and the value climbs again to 0.3.
    modifier.speed = 0.3f;

    // Frame times differ on purpose: the step does not follow them.
    const struct {
        float frameSeconds;
        float value;
    } frames[] = {{0.01f, 0.8f}, {0.1f, 1.f}, {0.01f, 0.7f}, {0.05f, 0.4f}, {0.01f, 0.1f}, {0.01f, 0.f}, {0.02f, 0.3f}};
    for (const auto& frame : frames) {
        Step(1, frame.frameSeconds);
        EXPECT_NEAR(renderer.Materials()[1]->GetFloat("_Strength"), frame.value, 1e-5f);
    }
    EXPECT_FLOAT_EQ(neighbour.GetMaterial()->GetFloat("_Strength"), 0.5f);  // its own copy changes, not the shared one
    EXPECT_FLOAT_EQ(renderer.Materials()[0]->GetFloat("_Strength", -1.f), -1.f);
}

}  // namespace
