/*
 * Checks the model format without building scene objects or rendering. The shapes' triangles are
 * tested by geometry alone: size, winding, normals and area. Small models parsed from text then
 * show how mirrored parts are doubled and how parts, joints and paths relate, and the demo body is
 * measured as a whole. Broken texts go through the local `Parse` helper, and their messages must
 * name the file and the faulty member.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "content/KitTestSupport.h"
#include "content/kit/Model.h"

namespace {

using content::Asset;
using content::Geometry;
using content::Model;
using content::PartShape;
using platform::Vec3;
using ::testing::HasSubstr;

Model Parse(const std::string& text) {
    return Model::Parse(Asset::Parse(text, "models/test.json"));
}

TEST(ModelTest, EveryShapeHasItsSizeAndFacesOutward) {
    // Three different lengths, so that a shape with two axes swapped would show in its bounds.
    const Vec3 size{1.f, 2.f, 3.f};
    for (const PartShape shape : {PartShape::Box, PartShape::RoundedBox, PartShape::Sphere, PartShape::Cylinder,
                                  PartShape::Capsule, PartShape::Cone, PartShape::Wedge}) {
        const Geometry geometry = Geometry::Make(shape, size, 0.3f);
        const auto bounds = geometry.LocalBounds();
        // Shapes are centred on the origin: for this size the corners are (-0.5, -1, -1.5) and
        // (0.5, 1, 1.5).
        EXPECT_LT(glm::length(bounds.min + size / 2.f), 1e-4f) << int(shape);
        EXPECT_LT(glm::length(bounds.max - size / 2.f), 1e-4f) << int(shape);
        ASSERT_EQ(geometry.normals.size(), geometry.positions.size());
        ASSERT_EQ(geometry.uvs.size(), geometry.positions.size());
        ASSERT_GT(geometry.TriangleCount(), 0u);
        Vec3 inside(0.f);
        // The mean of the corners of a convex solid lies within it, which gives a point to judge
        // outward from. This would not hold for a shape with hollows.
        for (const Vec3& position : geometry.positions) inside += position / float(geometry.positions.size());
        size_t inward = 0;
        float area = 0.f;
        for (size_t i = 0; i < geometry.indices.size(); i += 3) {
            const Vec3 a = geometry.positions[geometry.indices[i]], b = geometry.positions[geometry.indices[i + 1]],
                       c = geometry.positions[geometry.indices[i + 2]];
            // Corners that run clockwise seen from the front give a cross product toward the viewer.
            const Vec3 front = glm::cross(b - a, c - a);
            // The cross product's length is twice the triangle's area, hence the half.
            area += glm::length(front) / 2.f;
            // A triangle with no area has no direction to test, so it is passed over and not
            // counted as facing inward.
            if (glm::length(front) < 1e-6f) continue;
            // The sum is not normalized, as only the sign of its dot product with the face's
            // direction matters.
            const Vec3 normal = geometry.normals[geometry.indices[i]] + geometry.normals[geometry.indices[i + 1]] +
                                geometry.normals[geometry.indices[i + 2]];
            // Convex solids: every face looks away from a point inside, and its normals agree.
            if (dot(front, normal) <= 0.f || dot(front, (a + b + c) / 3.f - inside) <= 0.f) ++inward;
        }
        EXPECT_EQ(inward, 0u) << int(shape);
        EXPECT_GT(area, 0.f);
        for (const Vec3& normal : geometry.normals) EXPECT_NEAR(glm::length(normal), 1.f, 1e-4f) << int(shape);
    }
    // A rounded box keeps flat faces between its rounded edges, and a box of no radius has none.
    const Geometry rounded = Geometry::Make(PartShape::RoundedBox, Vec3(2.f), 0.5f);
    // With size 2 and radius 0.5 the front face lies at z = 1 and keeps a flat square of 1 by 1,
    // which needs at least its four corners. Their normals must point straight forward, or the
    // flat part would be shaded as if it were curved.
    size_t onFrontFace = 0;
    for (size_t i = 0; i < rounded.positions.size(); ++i) {
        if (std::abs(rounded.positions[i].z - 1.f) < 1e-5f) {
            EXPECT_LT(glm::length(rounded.normals[i] - platform::kForward), 1e-5f);
            ++onFrontFace;
        }
    }
    EXPECT_GE(onFrontFace, 4u);
}

TEST(ModelTest, MirroredPartsComeTwiceWithWhatHangsBelowThem) {
    // "Hand" has no "mirror" of its own but hangs from a mirrored arm, so it is doubled too.
    // "Ring" names one side, "HandL", as its parent and so comes once.
    const Model model = Parse(R"({"parts": [
        {"name": "Hips", "at": [0, 2, 0], "joint": true},
        {"name": "Arm", "parent": "Hips", "mirror": true, "at": [1, 1, 0], "turn": [10, 20, 30], "joint": true},
        {"name": "Hand", "parent": "Arm", "shape": "sphere", "size": 0.4, "at": [0.2, -1, 0]},
        {"name": "Ring", "parent": "HandL", "size": 0.1, "at": [0, 0, 0.3]}]})");
    std::vector<std::string> names;
    for (const auto& part : model.parts) names.push_back(part.name);
    // The right part comes directly before its left twin, and parents come before what hangs from
    // them.
    EXPECT_EQ(names, (std::vector<std::string>{"Hips", "ArmR", "ArmL", "HandR", "HandL", "Ring"}));
    const auto& left = model.parts[size_t(model.Find("ArmL"))];
    EXPECT_EQ(left.at, Vec3(-1, 1, 0));
    // Mirroring across the plane x = 0 flips the x position and the turns about y and z, while the
    // turn about x stays: (10, 20, 30) becomes (10, -20, -30).
    EXPECT_EQ(left.turn, Vec3(10, -20, -30));
    EXPECT_EQ(model.parts[size_t(model.Find("HandL"))].parent, model.Find("ArmL"));

    // The left hand is the right one seen in a mirror.
    const Vec3 right = Vec3(model.MatrixInModel(model.Find("HandR"))[3]);
    const Vec3 leftHand = Vec3(model.MatrixInModel(model.Find("HandL"))[3]);
    // Goes through the whole chain of hips, arm and hand, so it also fails if the turn and the
    // position are mirrored inconsistently.
    EXPECT_LT(glm::length(leftHand - Vec3(-right.x, right.y, right.z)), 1e-5f);

    // Clips address joints by path; a fixed part belongs to its joint.
    EXPECT_EQ(model.PathOf(model.Find("Ring")), "Hips/ArmL");
    EXPECT_EQ(model.PathOf(model.Find("Hips")), "Hips");
    EXPECT_EQ(model.JointOf(model.Find("HandR")), model.Find("ArmR"));
    const Vec3 inJoint = Vec3(model.MatrixInJoint(model.Find("Ring"))[3]);
    // The matrix stops at the joint, so the arm's own place and turn are left out. The hand's
    // mirrored offset (-0.2, -1, 0) plus the ring's (0, 0, 0.3) gives the expected point.
    EXPECT_LT(glm::length(inJoint - Vec3(-0.2f, -1.f, 0.3f)), 1e-5f);
}

TEST(ModelTest, TheDemoBodyIsAHumanFourUnitsTall) {
    const Model body = Model::Load("demo/body.json");
    EXPECT_EQ(body.name, "body");
    // Bounds of all parts in their rest pose, measured from the model's root, so a lowest point of
    // 0 means the feet touch the ground.
    const auto bounds = body.RestGeometry().LocalBounds();
    EXPECT_NEAR(bounds.min.y, 0.f, 0.05f) << "it stands on its root";
    EXPECT_NEAR(bounds.max.y, 4.f, 0.05f);
    EXPECT_LT(bounds.max.x, 1.1f);
    EXPECT_EQ(body.PathOf(body.Find("HandL")), "Hips/Spine/ArmL");
    EXPECT_TRUE(body.parts[size_t(body.Find("Head"))].bone.has_value());
}

TEST(ModelTest, ErrorsNameTheFileThePlaceAndTheProblem) {
    // Indices refer to the list as written in the file. In the third case "Arm" already yields
    // ArmR and ArmL, yet the clash is reported at parts[1], where the author of the file will find
    // it.
    const std::vector<std::pair<std::string, std::string>> cases = {
        {R"({"parts": [{"name": "Head", "parent": "Neck"}]})", "models/test.json: parts[0].parent names no part"},
        {R"({"parts": [{"name": "A"}, {"name": "A"}]})", "parts[1].name \"A\" is the name of an earlier part"},
        {R"({"parts": [{"name": "Arm", "mirror": true}, {"name": "ArmL"}]})", "parts[1].name \"ArmL\" is the name"},
        {R"({"parts": [{"name": "A", "shape": "torus"}]})", "parts[0].shape \"torus\" is not one of the choices"},
        {R"({"parts": [{"name": "A", "size": [1, 0, 1]}]})", "parts[0].size must be above 0"},
        {R"({"parts": [{"name": "A", "bone": {}}]})", "parts[0].bone needs a joint"},
        {R"({"parts": [{"name": "A", "joint": true, "bone": {"mass": 0}}]})", "parts[0].bone.mass must be above 0"},
        {R"({"parts": [{"name": "A/B"}]})", "parts[0].name must be a name without"},
        {R"({"parts": [{"name": "A", "colour": "#ffffff"}]})", "parts[0].colour is not a known member"},
        {R"({"parts": []})", "the file has no \"parts\""},
    };
    for (const auto& [text, expected] : cases) {
        // The text is added to the failure output, as many of the expected messages differ only in
        // small details.
        EXPECT_THAT(test::AssetFailureOf([&] { Parse(text); }), HasSubstr(expected)) << text;
    }
}

}  // namespace
