/*
 * Checks rays, ray fans and sphere overlaps: what they hit, in what order, how masks and triggers
 * filter them, and that they allocate nothing. For the last point the global allocation operators
 * are replaced with counting ones, which affects the whole test program. Most tests place named
 * boxes along the z axis and compare names, so a miss and a wrong hit both read clearly. A fan is
 * checked against single rays cast with the same arguments.
 */
#include <array>
#include <atomic>
#include <cstdlib>
#include <new>

#include <gmock/gmock.h>

#include "platform/physics/CharacterController.h"
#include "platform/physics/PhysicsFixture.h"
#include "platform/physics/Rigidbody.h"

namespace {

// Atomic because operator new may run on several threads at once. Its constant starting value is
// in place before any constructor of a global object runs, so allocations made that early are
// counted too.
std::atomic<long> allocations{0};

}  // namespace

// Counts every allocation of the test program, so that a test can see whether a query made one. All the plain forms
// are replaced together, so that each pairs with its own release.
void* operator new(size_t size) {
    ++allocations;
    // malloc(0) may return null, which would look like a failure here, so at least one byte is
    // asked for.
    if (void* memory = std::malloc(size ? size : 1)) return memory;
    throw std::bad_alloc();
}
void* operator new[](size_t size) {
    // Forwards to the single form, so an array is counted once and not twice.
    return operator new(size);
}
// This form may not throw, so a failed malloc is passed on as null.
void* operator new(size_t size, const std::nothrow_t&) noexcept {
    ++allocations;
    return std::malloc(size ? size : 1);
}
void* operator new[](size_t size, const std::nothrow_t& tag) noexcept {
    return operator new(size, tag);
}
// All the release forms end in free because all the allocating forms above end in malloc. Freeing
// null does nothing.
void operator delete(void* memory) noexcept {
    std::free(memory);
}
void operator delete[](void* memory) noexcept {
    std::free(memory);
}
// The size that the compiler passes is not needed, as malloc keeps its own record.
void operator delete(void* memory, size_t) noexcept {
    std::free(memory);
}
void operator delete[](void* memory, size_t) noexcept {
    std::free(memory);
}
// Called by the language itself when a constructor throws inside a nothrow new expression.
void operator delete(void* memory, const std::nothrow_t&) noexcept {
    std::free(memory);
}
void operator delete[](void* memory, const std::nothrow_t&) noexcept {
    std::free(memory);
}

namespace {

using namespace platform;
using test::PhysicsTest;

constexpr int kTriggerLayer = 8;

// Turns a miss into a word of its own, so one comparison covers both whether something was hit and
// what. Once the name has been asserted, the hit can be read.
std::string NameOf(const std::optional<RayHit>& hit) {
    return hit ? hit->collider->Node().name : "nothing";
}

TEST_F(PhysicsTest, RayStartingInsideItsShooterHitsWhatLiesAhead) {
    auto& shooter = GameObject::Create("shooter");
    shooter.Add<CharacterController>();
    auto& wall = Box({0.f, 1.f, 5.f}, {4.f, 4.f, 0.5f});
    wall.name = "wall";

    // The direction has length 2, yet the distance must come out in world units: the wall's near
    // face is at 5 - 0.25 = 4.75, not at half of that.
    const auto hit = Physics::Raycast({0.f, 1.5f, 0.f}, kForward * 2.f, 100.f);
    ASSERT_EQ(NameOf(hit), "wall");
    EXPECT_NEAR(hit->distance, 4.75f, 1e-3f);
    EXPECT_NEAR(hit->point.z, 4.75f, 1e-3f);
    EXPECT_NEAR(hit->normal.z, -1.f, 1e-3f);
    // From behind the shooter, the shooter is in the way.
    EXPECT_EQ(NameOf(Physics::Raycast({0.f, 1.5f, -3.f}, kForward, 100.f)), "shooter");
    // A reach of 4 ends short of the wall at 4.75, and the shooter around the origin is still not
    // reported.
    EXPECT_EQ(NameOf(Physics::Raycast({0.f, 1.5f, 0.f}, kForward, 4.f)), "nothing");
}

TEST_F(PhysicsTest, MasksAndTriggersDecideWhatRaysAndOverlapsSee) {
    auto& trigger = Box({0.f, 0.f, 2.f}, kOne, kTriggerLayer);
    trigger.name = "trigger";
    trigger.Require<BoxCollider>().SetTrigger(true);
    Box({0.f, 0.f, 4.f}, kOne, kIgnoreRaysLayer).name = "glass";
    Box({0.f, 0.f, 6.f}, kOne).name = "wall";

    struct Case {
        LayerMask mask;
        TriggerHits triggers;
        const char* first;
    };
    // The near faces lie at z = 1.5, 3.5 and 5.5, so the name shows which objects the filters let
    // through. The mask and the trigger setting must both admit a collider: with a mask of only
    // the trigger's layer and triggers ignored, nothing is left.
    for (const Case& c :
         {Case{kDefaultRayLayers, TriggerHits::Ignore, "wall"},
          Case{kDefaultRayLayers, TriggerHits::Collide, "trigger"}, Case{kAllLayers, TriggerHits::Ignore, "glass"},
          Case{MaskOf(kIgnoreRaysLayer), TriggerHits::Ignore, "glass"},
          Case{MaskOf(kTriggerLayer), TriggerHits::Ignore, "nothing"}}) {
        EXPECT_EQ(NameOf(Physics::Raycast({}, kForward, 100.f, c.mask, c.triggers)), c.first)
            << "mask " << c.mask << " triggers " << int(c.triggers);
    }

    std::array<Collider*, 4> found{};
    // The sphere spans z from 2 to 4, touching the trigger, which ends at 2.5, and the glass,
    // which begins at 3.5. Without further arguments an overlap sees both, while a default ray
    // passes them.
    ASSERT_EQ(Physics::OverlapSphere({0.f, 0.f, 3.f}, 1.f, found), 2u);
    EXPECT_EQ(found[0]->Node().name, "trigger");
    EXPECT_EQ(found[1]->Node().name, "glass");
    EXPECT_EQ(Physics::OverlapSphere({0.f, 0.f, 3.f}, 1.f, found, MaskOf(kTriggerLayer)), 1u);
}

TEST_F(PhysicsTest, QueriesSeeMovesAtOnceAndSkipBodiesThatDetectNothing) {
    auto& wall = Box({0.f, 0.f, 5.f}, kOne);
    wall.name = "wall";
    auto& crate = Box({0.f, 0.f, 3.f}, kOne);
    crate.name = "crate";
    auto& body = crate.Add<Rigidbody>();
    body.SetKinematic(true);
    EXPECT_EQ(NameOf(Physics::Raycast({}, kForward)), "crate");

    // The crate stays where it is, active and with its collider, but the ray now goes through it
    // to the wall.
    body.SetDetectCollisions(false);
    EXPECT_EQ(NameOf(Physics::Raycast({}, kForward)), "wall");
    std::array<Collider*, 2> found{};
    // The sphere ends at z = 4 and the wall begins at 4.5, so only the crate could have been
    // found.
    EXPECT_EQ(Physics::OverlapSphere(crate.Position(), 1.f, found), 0u);

    wall.SetPosition({0.f, 0.f, -5.f});  // no frame in between
    EXPECT_EQ(NameOf(Physics::Raycast({}, kForward)), "nothing");
    EXPECT_EQ(NameOf(Physics::Raycast({}, -kForward)), "wall");
    wall.SetActive(false);
    EXPECT_EQ(NameOf(Physics::Raycast({}, -kForward)), "nothing");
}

TEST_F(PhysicsTest, RaycastAllGivesTheNearestHitsThatFit) {
    // Built from the farthest to the nearest, so that the order of creation is the reverse of the
    // expected order and cannot pass for it.
    for (int i = 3; i >= 1; --i) Box({0.f, 0.f, 2.f * float(i)}, kOne).name = "box" + std::to_string(i);
    std::array<RayHit, 2> hits{};
    // Three boxes lie on the ray and the buffer holds two. The farthest must be the one left out,
    // and the count tells how many were written.
    ASSERT_EQ(Physics::RaycastAll({}, kForward, 100.f, hits), 2u);
    EXPECT_EQ(hits[0].collider->Node().name, "box1");
    EXPECT_NEAR(hits[0].distance, 1.5f, 1e-3f);
    EXPECT_EQ(hits[1].collider->Node().name, "box2");
    EXPECT_NEAR(hits[1].point.z, 3.5f, 1e-3f);
}

TEST_F(PhysicsTest, OverlapFillsAtMostItsBufferWithTheOldestAndTestsTheTrueShape) {
    for (int i = 0; i < 5; ++i) Ball({float(i) * 0.1f, 0.f, 0.f}, 0.5f).name = "ball" + std::to_string(i);
    // Its box reaches the probe, its round top does not.
    GameObject::Create("capsule").Add<CapsuleCollider>(0.5f, 2.f).Node().SetPosition({10.f, 0.f, 0.f});

    std::array<Collider*, 3> three{};
    // All five balls touch the sphere, but the count stops at the size of the buffer. The order is
    // that of creation.
    ASSERT_EQ(Physics::OverlapSphere({}, 1.f, three), 3u);
    EXPECT_EQ(three[0]->Node().name, "ball0");
    EXPECT_EQ(three[2]->Node().name, "ball2");
    std::array<Collider*, 8> eight{};
    EXPECT_EQ(Physics::OverlapSphere({}, 1.f, eight), 5u);
    // The upper cap's centre is 0.5 above the capsule's middle, so the probe lies 0.45 away from
    // it on each axis, about 0.78 in all. That is more than the two radii, 0.5 + 0.05. Beside the
    // straight part, as in the next check, 0.45 is within reach.
    EXPECT_EQ(Physics::OverlapSphere({10.45f, 0.95f, 0.45f}, 0.05f, eight), 0u);
    EXPECT_EQ(Physics::OverlapSphere({10.45f, 0.f, 0.f}, 0.05f, eight), 1u);
    // A buffer without room is allowed and gives zero.
    EXPECT_EQ(Physics::OverlapSphere({}, 1.f, std::span<Collider*>()), 0u);
}

TEST_F(PhysicsTest, AFanGivesWhatEachOfItsRaysWouldGive) {
    auto& shooter = Box({}, kOne);  // the origin lies inside it
    shooter.name = "shooter";
    // Spreads boxes of different depths around the origin at uneven distances, so the rays meet
    // many faces, gaps and boxes behind boxes.
    for (int i = 0; i < 8; ++i) {
        const float angle = float(i) * 0.8f;
        Box({3.f * std::cos(angle), 0.f, (2.f + float(i)) * std::sin(angle)}, {0.6f, 1.f, 0.3f + 0.1f * float(i)})
            .name = "box" + std::to_string(i);
    }
    Box({0.f, 0.f, 2.f}, kOne, kIgnoreRaysLayer).name = "glass";
    auto& trigger = Ball({-2.f, 0.f, 0.f}, 0.5f, kTriggerLayer);
    trigger.name = "trigger";
    trigger.Require<SphereCollider>().SetTrigger(true);
    auto& ghost = Box({0.f, 0.f, -2.5f}, kOne);
    ghost.name = "ghost";
    auto& body = ghost.Add<Rigidbody>();
    body.SetKinematic(true);
    body.SetDetectCollisions(false);
    Ball({0.f, 0.f, -6.f}, 1.f).name = "far";  // beyond the shorter reach

    // The first direction is zero and points nowhere. The fan must treat it just as a single ray
    // does.
    std::vector<Vec3> directions{Vec3()};
    for (int i = 0; i < 72; ++i) {
        const float angle = float(i) * 5.f * kDegToRad;
        // The lengths vary between about 1 and 2, so distances agree only if the fan treats uneven
        // lengths as a single ray does. The small rise lifts some rays out of the plane.
        directions.emplace_back(std::cos(angle) * 2.f, 0.1f * float(i % 3), std::sin(angle));
    }
    std::vector<std::optional<RayHit>> fan(directions.size());
    const struct {
        float reach;
        LayerMask mask;
        TriggerHits triggers;
    } cases[] = {{100.f, kDefaultRayLayers, TriggerHits::Ignore},
                 {5.f, kAllLayers, TriggerHits::Collide},
                 {100.f, kAllLayers & ~MaskOf(kTriggerLayer), TriggerHits::Collide}};
    for (const auto& each : cases) {
        Physics::RaycastFan({}, directions, each.reach, fan, each.mask, each.triggers);
        int hits = 0;
        for (size_t i = 0; i < directions.size(); ++i) {
            const auto alone = Physics::Raycast({}, directions[i], each.reach, each.mask, each.triggers);
            // Asserted first because it also settles that both hit or both miss. The fan's hit can
            // then be read below without asking again.
            ASSERT_EQ(NameOf(fan[i]), NameOf(alone)) << "ray " << i << " reaching " << each.reach;
            if (!alone) continue;
            ++hits;
            EXPECT_FLOAT_EQ(fan[i]->distance, alone->distance);
            EXPECT_EQ(fan[i]->point, alone->point);
            EXPECT_EQ(fan[i]->normal, alone->normal);
        }
        // Of 73 rays, between 11 and 71 must hit. A layout in which everything or nothing is hit
        // would make the comparison say little.
        EXPECT_GT(hits, 10);
        EXPECT_LT(hits, int(directions.size()) - 1);
    }
}

TEST_F(PhysicsTest, RaysAndOverlapsAllocateNothing) {
    for (int i = 0; i < 20; ++i) Box({float(i), 0.f, 5.f}, kOne);
    std::array<Collider*, 8> found{};
    std::array<RayHit, 8> hits{};
    // The buffers are arrays on the stack and are made before the count is taken, so the test adds
    // no allocations of its own.
    const std::array<Vec3, 3> fan{kForward, kRight, -kForward};
    std::array<std::optional<RayHit>, 3> fanHits{};
    const auto query = [&](int i) {
        Physics::Raycast({float(i), 0.f, 0.f}, kForward);
        Physics::RaycastAll({float(i), 0.f, 0.f}, kForward, 100.f, hits);
        Physics::OverlapSphere({float(i), 0.f, 5.f}, 3.f, found);
        Physics::RaycastFan({float(i), 0.f, 0.f}, fan, 100.f, fanHits);
    };
    query(0);  // the first query of a world may size its scratch space
    const long before = allocations;
    for (int i = 0; i < 20; ++i) query(i);
    // Across 20 rounds of all four queries even a single allocation fails the test.
    EXPECT_EQ(allocations - before, 0);
}

}  // namespace
