/*
 * Checks that the scope changes only the sensitivities of a camera configuration, and that a
 * perspective switch sets the layer, visibility and shadows of two renderer groups. The second
 * test builds one small body and takes the same camera component through three perspectives in
 * turn. Each case therefore starts from the state the previous one left, and its expectations must
 * hold whatever came before.
 */
#include <gtest/gtest.h>

#include "core/Layers.h"
#include "core/camera/CameraConfig.h"
#include "core/camera/PerspectiveCamera.h"
#include "platform/render/MeshRenderer.h"
#include "platform/scene/GameObject.h"
#include "support/WorldTest.h"

namespace test {
namespace {

using game::Perspective;

// Both scoped figures are 0.4 times the plain ones: 50 becomes 20 and 3.6 becomes 1.44. Those
// products are compared with a float tolerance, the others exactly.
TEST(CameraConfigTest, TheScopeScalesBothSensitivitiesButNotTheLimits) {
    game::CameraConfig config;
    EXPECT_EQ(config.SensitivityX(), 50.f);
    EXPECT_EQ(config.SensitivityY(), 3.6f);
    config.SetScope(true);
    EXPECT_FLOAT_EQ(config.SensitivityX(), 20.f);
    EXPECT_FLOAT_EQ(config.SensitivityY(), 1.44f);
    EXPECT_EQ(config.MinimumY(), -90.f);
    EXPECT_EQ(config.MaximumY(), 22.f);
}

class PerspectiveCameraTest : public WorldTest {};

TEST_F(PerspectiveCameraTest, EachPerspectiveShowsItsRenderersOnItsLayer) {
    struct Case {
        Perspective perspective;
        int layer;
        bool isOutsideShown;
        bool isInsideShown;
        bool insideCastsShadows;
    };
    const Case cases[] = {
        {Perspective::FirstPerson, game::layers::kFPS, false, true, false},
        {Perspective::Obstruct, game::layers::kFPS, false, false, true},
        {Perspective::ThirdPerson, game::layers::kPlayer, true, true, true},
    };
    auto& body = platform::GameObject::Create("Body");
    auto& head = body.CreateChild("Head");
    auto& pivot = head.Add<game::PerspectiveCamera>();
    auto& outside = body.CreateChild("Torso").Add<platform::MeshRenderer>();
    auto& inside = body.CreateChild("Arms").Add<platform::MeshRenderer>();
    pivot.thirdPersonRenderers = {outside};
    pivot.firstPersonRenderers = {inside};
    for (const Case& c : cases) {
        SCOPED_TRACE(int(c.perspective));
        // The head is tilted again before every switch, so a straight head afterwards can only be
        // the work of SetPerspective and not a leftover of an earlier case.
        head.SetLocalRotation(platform::Euler(-20.f, 0.f, 0.f));
        pivot.SetPerspective(c.perspective);
        EXPECT_EQ(pivot.GetPerspective(), c.perspective);
        EXPECT_EQ(outside.Node().Layer(), c.layer);
        EXPECT_EQ(inside.Node().Layer(), c.layer);
        EXPECT_EQ(outside.Node().IsActiveSelf(), c.isOutsideShown);
        EXPECT_EQ(inside.Node().IsActiveSelf(), c.isInsideShown);
        EXPECT_EQ(inside.CastsShadows(), c.insideCastsShadows);
        // Only the view from outside looks straight ahead again.
        const bool isStraight = platform::Angle(head.LocalRotation(), platform::Quat(1.f, 0.f, 0.f, 0.f)) < 1e-3f;
        EXPECT_EQ(isStraight, c.perspective == Perspective::ThirdPerson);
    }
}

}  // namespace
}  // namespace test
