/*
 * Checks small helpers for lists, ground-plane vectors, 2D intersections and a pinned rotation.
 * Random results are tested by properties that hold for any draw, such as order and membership,
 * and the geometry by tables of worked cases. Only the rotation test needs objects in the world
 * and a step.
 */
#include <algorithm>
#include <vector>

#include <gtest/gtest.h>

#include "core/util/Intersection.h"
#include "core/util/ListUlti.h"
#include "core/util/QuaternionIdentity.h"
#include "core/util/VectorUlti.h"
#include "platform/scene/GameObject.h"
#include "support/WorldTest.h"

namespace game {
namespace {

using UtilitiesTest = test::WorldTest;

TEST_F(UtilitiesTest, RandomSubsetKeepsTheOrderOfTheList) {
    const std::vector<int> five{10, 20, 30, 40, 50};
    for (int round = 0; round < 20; ++round) {
        const std::vector<int> three = ListUlti::GetRandom(five, 3);
        ASSERT_EQ(three.size(), 3u);
        // The source list ascends without repeats, so a sorted result means that its order was
        // kept. The includes check needs sorted input and also fails if an element was drawn
        // twice.
        EXPECT_TRUE(std::is_sorted(three.begin(), three.end()));
        EXPECT_TRUE(std::includes(five.begin(), five.end(), three.begin(), three.end()));
    }
    EXPECT_EQ(ListUlti::GetRandom(std::vector<int>{1, 2, 3}, 3), (std::vector<int>{1, 2, 3}));
    // Asking for more than the list holds gives the whole list, not an error or repeated elements.
    EXPECT_EQ(ListUlti::GetRandom(std::vector<int>{1, 2, 3}, 7), (std::vector<int>{1, 2, 3}));

    std::vector<int> shuffled = five;
    ListUlti::Shuffle(shuffled);
    std::sort(shuffled.begin(), shuffled.end());
    EXPECT_EQ(shuffled, five);
    const int picked = ListUlti::GetRandom(five);
    EXPECT_NE(std::find(five.begin(), five.end(), picked), five.end());

    // Drawing without replacement gives every element once, then leaves the list empty.
    std::vector<int> bag = five;
    // The loop ends only because TakeRandom removes what it returns.
    std::vector<int> drawn;
    while (!bag.empty()) drawn.push_back(ListUlti::TakeRandom(bag));
    std::sort(drawn.begin(), drawn.end());
    EXPECT_EQ(drawn, five);
}

// Angles start at +x, grow towards +z and stay positive: (1, 5, -1) gives 315, not -45. Height and
// length play no part, as the 5 and the -2 show.
TEST(VectorUltiTest, AnglesOnTheGroundPlane) {
    struct Case {
        platform::Vec3 direction;
        float angle;
    };
    for (const Case& c : {Case{{1, 0, 0}, 0.f}, Case{{0, 0, 1}, 90.f}, Case{{-2, 0, 0}, 180.f}, Case{{0, 0, -1}, 270.f},
                          Case{{1, 5, -1}, 315.f}}) {
        EXPECT_NEAR(VectorUlti::GetAngleFromVector(c.direction), c.angle, 1e-3f);
    }
    const platform::Vec3 ninety = VectorUlti::GetVectorFromAngle(90.f);
    EXPECT_NEAR(ninety.x, 0.f, 1e-6f);
    EXPECT_EQ(ninety.y, 0.f);
    EXPECT_NEAR(ninety.z, 1.f, 1e-6f);
    // An empty optional or an omitted argument leaves its component alone, so (1, 2, 3) changes
    // only in y.
    EXPECT_EQ(VectorUlti::Set(platform::Vec3(1, 2, 3), std::nullopt, 7.f), platform::Vec3(1, 7, 3));
    EXPECT_EQ(VectorUlti::Set(platform::Vec2(1, 2), 4.f), platform::Vec2(4, 2));
    EXPECT_EQ(VectorUlti::ToVectorXZ(platform::Vec3(1, 2, 3)), platform::Vec2(1, 3));
    EXPECT_EQ(VectorUlti::ToVectorXZ(platform::Vec2(1, 3)), platform::Vec3(1, 0, 3));
}

TEST(IntersectionTest, SegmentsCrossOnlyWhereTheyReallyMeet) {
    struct Case {
        const char* name;
        platform::Vec2 p1, p2, p3, p4;
        bool crosses;
    };
    // In the case named "short of each other" the endless lines would meet at (1.8, 1.8), but the
    // first segment ends at (1, 1) and the second at x = 2. Collinear overlap counts as no
    // crossing, as there is no single point to give.
    const Case cases[] = {
        {"an X", {0, 0}, {2, 2}, {0, 2}, {2, 0}, true},
        {"the other winding", {0, 2}, {2, 0}, {0, 0}, {2, 2}, true},
        {"collinear and overlapping", {0, 0}, {2, 0}, {1, 0}, {3, 0}, false},
        {"parallel", {0, 0}, {2, 0}, {0, 1}, {2, 1}, false},
        {"short of each other", {0, 0}, {1, 1}, {3, 0}, {2, 1.5f}, false},
        {"boxes apart", {0, 0}, {1, 0}, {5, -1}, {5, 1}, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // A start value far from any expected point, so a crossing that is reported without
        // writing the point fails.
        platform::Vec2 point{-9.f};
        EXPECT_EQ(Intersection::IsLineIntersection(c.p1, c.p2, c.p3, c.p4, point), c.crosses);
        if (c.crosses) {
            // Both crossing cases meet at (1, 1); a new one that meets elsewhere needs its own
            // expected point.
            EXPECT_NEAR(point.x, 1.f, 1e-5f);
            EXPECT_NEAR(point.y, 1.f, 1e-5f);
        }
    }
}

TEST(IntersectionTest, CircleMustReachIntoTheRectangle) {
    // The right edge is at x = 4, so a circle centred at x = 5 must have a radius above 1. From
    // (5, 3) the nearest point is the corner (4, 2), about 1.414 away, which 1.4 does not reach.
    const platform::Vec4 rectangle{0, 2, 4, 0};  // left, top, right, bottom
    EXPECT_TRUE(Intersection::IsRectangleIntersectWithCircle(rectangle, {2, 1, 0.1f}));
    EXPECT_TRUE(Intersection::IsRectangleIntersectWithCircle(rectangle, {5, 1, 1.5f}));
    EXPECT_FALSE(Intersection::IsRectangleIntersectWithCircle(rectangle, {5, 1, 1.f}));   // touching
    EXPECT_FALSE(Intersection::IsRectangleIntersectWithCircle(rectangle, {5, 3, 1.4f}));  // near the corner
}

TEST_F(UtilitiesTest, PinnedRotationIgnoresTheParent) {
    platform::GameObject& parent = platform::GameObject::Create("Parent");
    platform::GameObject& child = parent.CreateChild("Pinned");
    auto& pin = child.Add<QuaternionIdentity>();
    pin.quaternion = platform::Euler(0.f, 30.f, 0.f);
    parent.SetRotation(platform::Euler(10.f, 80.f, 5.f));
    Step();
    const platform::Quat rotation = child.Rotation();
    // A quaternion and its negative are the same rotation, so the dot product may be 1 or -1.
    EXPECT_NEAR(std::abs(glm::dot(rotation, pin.quaternion)), 1.f, 1e-5f);
}

}  // namespace
}  // namespace game
