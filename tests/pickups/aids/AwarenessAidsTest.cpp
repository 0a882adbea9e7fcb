/*
 * Steps a small test world to check three pickup aids: a compass that moves a mark along a strip
 * by the view's yaw, an indicator that hides itself after a time, and a trigger that lists
 * breakable props. The tests build their own scene objects, let simulated time pass, then read
 * back positions, active flags or lists.
 */
#include <gtest/gtest.h>

#include "pickups/aids/Compass.h"
#include "pickups/aids/FovTargetDetector.h"
#include "pickups/aids/Indicator.h"
#include "platform/physics/Collider.h"
#include "platform/scene/GameObject.h"
#include "support/WorldTest.h"
#include "weapons/breakable/BreakableObject.h"

namespace {

using platform::GameObject;

class AwarenessAidsTest : public test::WorldTest {};

TEST_F(AwarenessAidsTest, TheCompassSouthMarkSitsInTheMiddleFacingSouthAndAtAnEndFacingNorth) {
    GameObject& view = GameObject::Create("View");
    GameObject& strip = GameObject::Create("Strip");
    // The strip stays inactive until boundaries and mark are set, so activation finds them in
    // place.
    strip.SetActive(false);
    auto& compass = strip.Add<game::Compass>();
    compass.boundaries = {strip.CreateChild("Left", {-100.f, 0.f, 0.f}), strip.CreateChild("Right", {100.f, 0.f, 0.f})};
    compass.SouthMark = strip.CreateChild("South");
    strip.SetActive(true);
    Step();
    compass.target = view;  // no main camera here

    struct Case {
        float yaw;
        float markX;
    };
    // The strip runs from -100 to 100 and the offset grows with the angle from south: yaw 90 is 90
    // of 180 degrees away, so the mark lies 50 from the middle.
    for (const Case& test : {Case{180.f, 0.f}, Case{0.f, 100.f}, Case{90.f, -50.f}}) {
        view.SetRotation(platform::Euler(0.f, test.yaw, 0.f));
        Step();
        // Magnitudes are compared because north is equally far from south both ways round, so
        // either end is right.
        EXPECT_NEAR(std::abs(compass.SouthMark->Position().x), std::abs(test.markX), 0.01f) << test.yaw;
    }
    // A second compass gives way to the first.
    GameObject& other = GameObject::Create("Other");
    other.Add<game::Compass>();
    Step();
    EXPECT_EQ(game::Compass::Instance(), &compass);
}

TEST_F(AwarenessAidsTest, AnIndicatorHidesItsDurationAfterItWasLastShown) {
    GameObject& marker = GameObject::Create("Marker");
    auto& indicator = marker.Add<game::Indicator>();
    StepSeconds(1.5f);
    // Toggling restarts the count: 3.3 s after the first show the marker is still up, and it goes
    // between 1.8 and 2.1 s after the second.
    marker.SetActive(false);
    marker.SetActive(true);
    StepSeconds(1.8f);
    EXPECT_TRUE(marker.IsActiveSelf()) << "shown again 1.8 s ago";
    StepSeconds(0.3f);
    EXPECT_FALSE(marker.IsActiveSelf());

    // A longer show replays and then hides by itself, not by the clock.
    indicator.ShowFor(0.f);
    EXPECT_FLOAT_EQ(indicator.timeStart, -1.f);
    StepSeconds(4.f);
    EXPECT_TRUE(marker.IsActiveSelf());
    StepSeconds(0.8f);
    EXPECT_FALSE(marker.IsActiveSelf());
}

TEST_F(AwarenessAidsTest, ADetectorListsTheIntactPropsInsideItsTrigger) {
    GameObject& prop = GameObject::Create("Prop");
    prop.SetPosition({3.f, 0.f, 0.f});
    prop.Add<platform::BoxCollider>();
    prop.Add<game::BreakableObject>();
    GameObject& plain = GameObject::Create("Plain");
    plain.SetPosition({-3.f, 0.f, 0.f});
    plain.Add<platform::BoxCollider>();
    GameObject& holder = GameObject::Create("Holder");
    auto& detector = game::FovTargetDetector::Create<platform::SphereCollider>(holder);
    // Radius 5 reaches both boxes at x = 3 and x = -3, which leaves the BreakableObject component
    // as what tells them apart.
    detector.Node().Require<platform::SphereCollider>().SetRadius(5.f);
    EXPECT_EQ(detector.Node().Layer(), game::layers::kDetector);
    Step(3);
    ASSERT_EQ(detector.BreakableObjects.size(), 1u) << "the prop, and not the plain box";
    EXPECT_EQ(detector.BreakableObjects[0].Get(), prop.Get<game::BreakableObject>());

    detector.Node().SetPosition({0.f, 0.f, 30.f});
    Step(3);
    EXPECT_TRUE(detector.BreakableObjects.empty());
    game::FovTargetDetector::Remove(&detector);
    Step();
    EXPECT_EQ(holder.ChildCount(), 0u);
}

}  // namespace
