/*
 * Checks how world poses are derived from the parent's pose and scale, and how often a component
 * is told that its object moved.
 */
#include <gmock/gmock.h>

#include "platform/scene/GameObject.h"
#include "support/WorldTest.h"

namespace test {
namespace {

using namespace platform;

void ExpectNear(const Vec3& actual, const Vec3& expected) {
    EXPECT_NEAR(actual.x, expected.x, 1e-4f);
    EXPECT_NEAR(actual.y, expected.y, 1e-4f);
    EXPECT_NEAR(actual.z, expected.z, 1e-4f);
}

/// Counts the moves that it hears of.
class MoveWatcher : public Component {
public:
    MoveWatcher() { WatchMoves(); }
    int moves = 0;

private:
    void OnMoved() override { ++moves; }
};

class TransformTest : public WorldTest {};

TEST_F(TransformTest, AChildFollowsItsParentsPoseAndScale) {
    GameObject& parent = GameObject::Create("parent");
    parent.SetPose({10.f, 0.f, 0.f}, Euler(0.f, 90.f, 0.f));
    parent.SetLocalScale(Vec3(2.f));
    GameObject& child = parent.CreateChild("child", {0.f, 0.f, 1.f});
    // The parent's quarter turn about y takes local +z to +x and its scale doubles it, so (0, 0,
    // 1) lands at 10 + 2 = 12 on x.
    ExpectNear(child.Position(), {12.f, 0.f, 0.f});
    ExpectNear(child.Forward(), kRight);
    ExpectNear(child.WorldScale(), Vec3(2.f));
    ExpectNear(parent.InverseTransformPoint({12.f, 0.f, 0.f}), {0.f, 0.f, 1.f});

    child.SetPosition({10.f, 4.f, 0.f});
    // The way back divides by the scale: 4 units above the parent are 2 local ones.
    ExpectNear(child.LocalPosition(), {0.f, 2.f, 0.f});
    child.SetRotation(Quat());
    // No world rotation under a parent turned by 90 needs -90 locally, which reads as 270.
    ExpectNear(child.LocalEulerAngles(), {0.f, 270.f, 0.f});
}

TEST_F(TransformTest, WatchersHearOfAMoveOnceUntilThePoseIsRead) {
    GameObject& parent = GameObject::Create("parent");
    MoveWatcher& watcher = parent.CreateChild("child").Add<MoveWatcher>();
    // Reading the pose first makes the next change count as news. The two changes that follow have
    // no read between them and so give one call.
    watcher.Node().Position();
    parent.SetLocalPosition({1.f, 0.f, 0.f});
    parent.SetLocalPosition({2.f, 0.f, 0.f});
    EXPECT_EQ(watcher.moves, 1);
    ExpectNear(watcher.Node().Position(), {2.f, 0.f, 0.f});
    parent.SetLocalRotation(Euler(0.f, 45.f, 0.f));
    EXPECT_EQ(watcher.moves, 2);
}

}  // namespace
}  // namespace test
