/*
 * Checks the camera's placement arithmetic as plain calls, with boxes as the sole scenery. Pulling
 * back follows an offset until an obstacle and then adds a lift; the framing point goes behind a
 * pivot by a distance plus a role's height and stays short of walls. The per-role heights and
 * biases are compared with a table. Walls come and go in the physics world between calls, so a
 * leftover wall would change the next result.
 */
#include <gtest/gtest.h>

#include "characters/Role.h"
#include "core/Layers.h"
#include "core/camera/CameraFraming.h"
#include "platform/physics/PhysicsFixture.h"

namespace test {
namespace {

using game::CameraFraming;
using game::Role;
using platform::Vec2;
using platform::Vec3;

class CameraFramingTest : public PhysicsTest {};

void ExpectNear(const Vec3& actual, const Vec3& expected) {
    EXPECT_NEAR(platform::Distance(actual, expected), 0.f, 1e-3f) << actual.x << ", " << actual.y << ", " << actual.z;
}

TEST_F(CameraFramingTest, ThePullBackStopsAtAnObstacleThenLifts) {
    struct Case {
        const char* name;
        float lift;
        int wallLayer;  ///< -1: no wall.
        Vec3 expected;
    };
    // From (0, 0, 0) along (0, 6, -8); a wall whose face lies at z = -3.5 meets that line at (0, 2.625, -3.5).
    const Case cases[] = {
        {"open", 0.f, -1, {0.f, 6.f, -8.f}},
        {"open, lifted", 1.f, -1, {0.f, 7.f, -8.f}},
        {"obstacle", 0.f, game::layers::kObstacle, {0.f, 2.625f, -3.5f}},
        {"obstacle, lifted", 0.5f, game::layers::kObstacle, {0.f, 3.125f, -3.5f}},
        {"a plain wall does not stop it", 0.f, game::layers::kDefault, {0.f, 6.f, -8.f}},
        {"a door does not stop it", 0.f, game::layers::kDoor, {0.f, 6.f, -8.f}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        platform::GameObject* wall =
            c.wallLayer >= 0 ? &Box({0.f, 5.f, -4.f}, {10.f, 20.f, 1.f}, c.wallLayer) : nullptr;
        ExpectNear(CameraFraming::PullBackPoint({0.f, 0.f, 0.f}, {0.f, 6.f, -8.f}, c.lift), c.expected);
        // No frame runs between the cases, so the wall has to go at once or the next case would
        // still hit it.
        if (wall) platform::DestroyImmediate(*wall);
    }

    // An obstacle beyond the offset's length is not reached.
    Box({0.f, 5.f, -12.f}, {10.f, 20.f, 1.f}, game::layers::kObstacle);
    // The near face is at z = -11.5, while the offset already ends at z = -8.
    ExpectNear(CameraFraming::PullBackPoint({0.f, 0.f, 0.f}, {0.f, 6.f, -8.f}, 0.f), {0.f, 6.f, -8.f});
}

TEST_F(CameraFramingTest, EachRoleAddsItsHeightAndBias) {
    struct Case {
        Role role;
        int body;
        float height;
        Vec2 bias;
    };
    // The body number matters for ZombieA, whose bodies 13, 14 and 2 differ, while ZombieB gets
    // zeros even with body 13.
    const Case cases[] = {
        {Role::NextBot, 0, 1.75f, {0.65f, 0.f}},
        {Role::Green, 0, 1.f, {0.f, 0.f}},
        {Role::Human, 0, 0.f, {0.f, 0.f}},
        {Role::GunnerG, 0, 0.f, {0.f, 0.f}},
        {Role::RangedZombie, 0, 1.f, {0.4f, -0.1f}},
        {Role::Monster, 0, 1.25f, {0.65f, 0.f}},
        {Role::RangedZombieB, 0, 2.75f, {0.4f, 0.3f}},
        {Role::RangedZombieC, 0, 2.25f, {0.5f, 1.25f}},
        {Role::ZombieA, 13, 5.25f, {1.15f, 0.85f}},
        {Role::ZombieA, 14, 2.75f, {0.2f, 0.6f}},
        {Role::ZombieA, 2, 2.75f, {0.8f, 0.6f}},
        {Role::ZombieB, 13, 0.f, {0.f, 0.f}},
        {Role::Thrower, 0, 0.f, {0.f, 0.f}},
    };
    for (const Case& c : cases) {
        // Role and body share one number in the trace: role 4 with body 13 would read 413.
        SCOPED_TRACE(int(c.role) * 100 + c.body);
        const CameraFraming::RoleOffset offset = CameraFraming::ForRole(c.role, c.body);
        EXPECT_EQ(offset.height, c.height);
        EXPECT_EQ(offset.bias, c.bias);
    }
}

TEST_F(CameraFramingTest, TheFramingPointKeepsClearOfAWallBehindTheHead) {
    // Looking along +z from a pivot at (0, 2, 0): 6 + 1.5 units behind, 1 up and 1 to the right.
    const Vec3 open =
        CameraFraming::FramingPoint({0.f, 2.f, 0.f}, platform::kRight, {1.f, 1.f}, 6.f, 1.5f, platform::kForward);
    ExpectNear(open, {1.f, 3.f, -7.5f});
    // A wall whose face is at z = -4 stops it 0.65 units short along the offset.
    Box({0.f, 2.f, -4.5f}, {20.f, 20.f, 1.f}, game::layers::kDefault);
    // The wall is reached after 4 of 7.5 units, at about (0.533, 2.533, -4). Stepping back 0.65
    // along the offset, whose length is about 7.63, gives about (0.448, 2.448, -3.361). Unlike the
    // pull-back, this check does stop at a wall on the default layer.
    const Vec3 offset{1.f, 1.f, -7.5f};
    const Vec3 hit = Vec3(0.f, 2.f, 0.f) + offset * (4.f / 7.5f);
    ExpectNear(
        CameraFraming::FramingPoint({0.f, 2.f, 0.f}, platform::kRight, {1.f, 1.f}, 6.f, 1.5f, platform::kForward),
        hit - platform::Normalize(offset) * 0.65f);
}

}  // namespace
}  // namespace test
