/*
 * Checks that the different questions a collider answers describe one and the same shape. Each
 * shape case is first compared unturned with bounds and nearest points given as numbers, then
 * turned and moved, where its triangles, its nearest points and its bounds are tested against one
 * another. A separate test checks which colliders count as static, depending on the bodies and
 * controllers that could move them.
 */
#include <gmock/gmock.h>

#include "platform/physics/CharacterController.h"
#include "platform/physics/PhysicsFixture.h"
#include "platform/physics/Rigidbody.h"

namespace {

using namespace platform;
using test::PhysicsTest;

constexpr float kNear = 1e-4f;

void ExpectNear(const Vec3& actual, const Vec3& expected, float tolerance = kNear) {
    EXPECT_NEAR(actual.x, expected.x, tolerance);
    EXPECT_NEAR(actual.y, expected.y, tolerance);
    EXPECT_NEAR(actual.z, expected.z, tolerance);
}

// One shape with its expected numbers. The numbers hold after scaling, so a case covers the scale
// as well as the shape.
struct ShapeCase {
    const char* name;
    // Attaches the collider to the given object and returns it as the base type, so that one test
    // body serves all shapes.
    std::function<Collider&(GameObject&)> add;
    Vec3 scale;
    Bounds bounds;  ///< Unturned, at the origin.
    Vec3 far;       ///< A point outside, and the point of the surface nearest to it.
    Vec3 nearest;
};

// GoogleTest finds this by its name and uses it in failure messages, where it would otherwise
// print the raw bytes of the struct.
void PrintTo(const ShapeCase& shape, std::ostream* out) {
    *out << shape.name;
}

class ColliderShapes : public PhysicsTest, public ::testing::WithParamInterface<ShapeCase> {};

// Every shape is checked unturned for its numbers, and turned and moved for the way its parts agree.
TEST_P(ColliderShapes, BoundsClosestPointsAndTrianglesAgree) {
    const ShapeCase& shape = GetParam();
    auto& object = GameObject::Create("shape");
    object.SetLocalScale(shape.scale);
    Collider& collider = shape.add(object);

    const Bounds bounds = collider.WorldBounds();
    ExpectNear(bounds.min, shape.bounds.min);
    ExpectNear(bounds.max, shape.bounds.max);
    ExpectNear(collider.ClosestPoint(shape.far), shape.nearest);
    // A point inside the shape must come back unchanged rather than be pushed out to the surface.
    const Vec3 inside = shape.bounds.Center() + Vec3(0.01f, 0.02f, 0.f);
    ExpectNear(collider.ClosestPoint(inside), inside);

    object.SetPose({3.f, -2.f, 5.f}, Euler(30.f, 45.f, 10.f));
    // One vertex and one triangle stand in the lists beforehand. The checks below start at index
    // 3, behind that triangle, and want new indices of at least 1, so a shape that numbered its
    // vertices from 0 would fail.
    std::vector<Vec3> vertices{Vec3(99.f)};  // the shape appends after what is there
    std::vector<uint32_t> indices{0, 0, 0};
    collider.AppendTriangles(vertices, indices);
    ASSERT_GT(indices.size(), 3u);
    ASSERT_EQ(indices.size() % 3, 0u);
    const Bounds turned = collider.WorldBounds();
    // These shapes are symmetric about their centre, so the middle of the turned bounds is also
    // the middle of the shape.
    const Vec3 middle = turned.Center();
    for (size_t i = 3; i < indices.size(); i += 3) {
        const Vec3 a = vertices.at(indices[i]), b = vertices.at(indices[i + 1]), c = vertices.at(indices[i + 2]);
        ASSERT_GE(indices[i], 1u);
        // The cross product gives the side the triangle faces by its winding. In a convex shape
        // that side points away from the middle, so the dot product with the way from the middle
        // to the triangle's centre must be positive.
        const Vec3 face = cross(b - a, c - a);
        EXPECT_GT(dot(face, (a + b + c) / 3.f - middle), 0.f) << "triangle " << i / 3 << " faces inward";
        for (const Vec3& corner : {a, b, c}) {
            // On the surface: the shape's nearest point to a corner is the corner, and it lies inside the bounds.
            ExpectNear(collider.ClosestPoint(corner), corner, 1e-3f);
            // The bounds are widened by a thousandth, since corners lying right on them may fall
            // outside by rounding.
            EXPECT_TRUE(Bounds::FromCenter(middle, turned.Size() + Vec3(1e-3f)).Contains(corner));
        }
    }
}

// The box is 2 wide around x = 1, so it spans 0 to 2, and its y scale of 2 stretches it to 2 above
// and below. The ball is scaled unevenly: the largest factor counts, and 0.5 * 2 gives a radius of
// 1 on all axes. The capsule's height of 3 includes its round ends, so it reaches 1.5 up and down.
// Its second case asks beside the straight part, where the nearest point keeps its height.
INSTANTIATE_TEST_SUITE_P(
    Shapes, ColliderShapes,
    ::testing::Values(ShapeCase{"box",
                                [](GameObject& o) -> Collider& {
                                    return o.Add<BoxCollider>(Vec3(2.f, 2.f, 2.f), Vec3(1.f, 0.f, 0.f));
                                },
                                {1.f, 2.f, 1.f},
                                {{0.f, -2.f, -1.f}, {2.f, 2.f, 1.f}},
                                {5.f, 3.f, 0.f},
                                {2.f, 2.f, 0.f}},
                      ShapeCase{"ball",
                                [](GameObject& o) -> Collider& { return o.Add<SphereCollider>(0.5f); },
                                {2.f, 1.f, 1.f},
                                {{-1.f, -1.f, -1.f}, {1.f, 1.f, 1.f}},
                                {0.f, 0.f, -4.f},
                                {0.f, 0.f, -1.f}},
                      ShapeCase{"capsule",
                                [](GameObject& o) -> Collider& { return o.Add<CapsuleCollider>(0.5f, 3.f); },
                                {1.f, 1.f, 1.f},
                                {{-0.5f, -1.5f, -0.5f}, {0.5f, 1.5f, 0.5f}},
                                {0.f, 5.f, 0.f},
                                {0.f, 1.5f, 0.f}},
                      ShapeCase{"capsule side",
                                [](GameObject& o) -> Collider& { return o.Add<CapsuleCollider>(0.5f, 3.f); },
                                {1.f, 1.f, 1.f},
                                {{-0.5f, -1.5f, -0.5f}, {0.5f, 1.5f, 0.5f}},
                                {3.f, 0.5f, 0.f},
                                {0.5f, 0.5f, 0.f}}),
    [](const auto& info) {
        // GoogleTest allows only letters, digits and underscores in these names, so "capsule side"
        // becomes "capsule_side".
        std::string name = info.param.name;
        std::replace(name.begin(), name.end(), ' ', '_');
        return name;
    });

TEST_F(PhysicsTest, OnlyCollidersThatNothingMovesAreStatic) {
    auto& wall = Box({}, kOne);
    auto& crate = Box({2.f, 0.f, 0.f}, kOne);
    crate.Add<Rigidbody>();
    // The lid has a collider but no body of its own. It belongs to the body of its parent and is
    // therefore not static either.
    auto& lid = crate.CreateChild("lid");
    auto& lidCollider = lid.Add<BoxCollider>();
    auto& walker = GameObject::Create("walker").Add<CharacterController>();

    EXPECT_TRUE(wall.Require<BoxCollider>().IsStatic());
    EXPECT_FALSE(crate.Require<BoxCollider>().IsStatic());
    EXPECT_FALSE(lidCollider.IsStatic());
    EXPECT_EQ(lidCollider.AttachedRigidbody(), crate.Get<Rigidbody>());
    EXPECT_FALSE(walker.IsStatic());
}

}  // namespace
