/*
 * Builds the demo body into scene objects and checks both their structure and how they look on a
 * rendered frame. `BuildModel` turns joints into nested objects with merged meshes, and
 * `ModelTemplate` makes copies that share those meshes. The fixture supplies a light, the loaded
 * body and helpers that look up the colour at a world point. The last test draws an icon with a
 * device present and then shows it on a square in the scene.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "content/kit/Clips.h"
#include "content/kit/Icons.h"
#include "content/kit/ModelBuilder.h"
#include "platform/animation/Animator.h"
#include "platform/physics/Collider.h"
#include "platform/render/Light.h"
#include "platform/render/RenderTest.h"

namespace {

using content::Model;
using platform::Color;
using platform::GameObject;
using platform::Vec3;
using test::LooksLike;

class ModelBuilderTest : public test::RenderTest {
protected:
    ModelBuilderTest() {
        GameObject& sun = GameObject::Create("sun");
        // The light's yaw is within 30 degrees of the way `FacingCamera` looks, so the surfaces
        // which that camera sees are lit.
        sun.SetRotation(platform::Euler(50.f, 150.f, 0.f));
        sun.Add<platform::Light>().SetShadows(false);
    }

    /// A camera 8 units in front of the body at chest height, looking back at its front.
    platform::Camera& FacingCamera() {
        platform::Camera& camera = AddCamera({0.f, 2.2f, 8.f});
        camera.Node().SetRotation(platform::Euler(0.f, 180.f, 0.f));
        return camera;
    }

    /// The frame's colour where a world point shows.
    static Color Seen(const platform::Image& frame, const platform::Camera& camera, const Vec3& world) {
        // Viewport coordinates are fractions of the frame, which is what `At` takes, so callers
        // can give world positions whatever the frame's size.
        const Vec3 viewport = camera.WorldToViewportPoint(world);
        return At(frame, viewport.x, viewport.y);
    }

    // Loaded anew for each test, as the framework makes a fixture object per test, and ready
    // before the constructor's body runs.
    const Model body = Model::Load("demo/body.json");
};

TEST_F(ModelBuilderTest, JointsBecomeObjectsAndFixedPartsMergeIntoOneMeshEach) {
    GameObject& root = GameObject::Create("body");
    const content::BuiltModel built = content::BuildModel(root, body, true);
    std::vector<std::string> paths;
    for (const auto& [path, joint] : built.joints) {
        paths.push_back(path);
        // Column 3 of the matrix is the translation. Comparing a place in the model with one in
        // the world works because the root stands unmoved at the origin.
        const Vec3 rest = Vec3(body.MatrixInModel(body.Find(joint->name))[3]);
        EXPECT_LT(platform::Distance(joint->Position(), rest), 1e-4f) << path;
        // Each joint hangs from the one before it in its path.
        const std::string above = path.find('/') == std::string::npos ? "" : path.substr(0, path.rfind('/'));
        EXPECT_EQ(joint->Parent(), above.empty() ? &root : &built.Joint(above)) << path;
    }
    EXPECT_EQ(paths, (std::vector<std::string>{"Hips", "Hips/LegR", "Hips/LegL", "Hips/Spine", "Hips/Spine/Head",
                                               "Hips/Spine/ArmR", "Hips/Spine/ArmL"}));
    // One renderer a joint, on its own child; the head's has the face's texture beside the plain colour.
    ASSERT_EQ(built.renderers.size(), 7u);
    for (const platform::MeshRenderer* renderer : built.renderers) {
        EXPECT_EQ(renderer->Node().name, "Mesh");
        EXPECT_EQ(renderer->Node().Get<platform::Collider>(), nullptr);
        EXPECT_EQ(renderer->GetMaterial(), content::PartMaterial("")) << "one shared material for colour alone";
    }
    const auto& head = built.Joint("Hips/Spine/Head").At("Mesh").Require<platform::MeshRenderer>();
    // Materials pair with submeshes by index, so the two counts must agree: 0 is the plain colour
    // and 1 the face.
    ASSERT_EQ(head.Materials().size(), 2u);
    EXPECT_EQ(head.GetMesh()->SubMeshCount(), 2u);
    EXPECT_EQ(head.Materials()[1]->MainTexture(), content::LoadTexture("demo/face.json"));
    // The hand is fixed to the arm, so the arm's mesh reaches down to it.
    const auto& arm = built.Joint("Hips/Spine/ArmL").At("Mesh").Require<platform::MeshRenderer>();
    // Without the hand merged in, the mesh would end higher up.
    EXPECT_LT(arm.WorldBounds().min.y, 1.6f);
    EXPECT_LT(arm.WorldBounds().max.x, 0.f) << "the left arm is at -x";
    // Bones wait, switched off, for a ragdoll; the root has no collider of the model's.
    const auto* skull = built.Joint("Hips/Spine/Head").Get<platform::SphereCollider>();
    ASSERT_NE(skull, nullptr);
    EXPECT_FALSE(skull->IsEnabled());
    EXPECT_EQ(root.Get<platform::Collider>(), nullptr);
}

TEST_F(ModelBuilderTest, ABuiltBodyDrawsItsPartsAndItsClipsMoveThem) {
    const platform::Camera& camera = FacingCamera();
    const platform::Template made = content::ModelTemplate(body);
    GameObject& instance = made.Instantiate();
    // "Spine" lies below "Hips", so `Find` looks deeper than direct children.
    EXPECT_NE(instance.Find("Spine")->Get<platform::BoxCollider>(), nullptr) << "the template has bones";
    GameObject& other = made.Instantiate({0.f, -100.f, 0.f});  // out of sight
    // Compares mesh pointers, so copies with equal but separate meshes would fail.
    EXPECT_EQ(other.At("Head").At("Mesh").Require<platform::MeshRenderer>().GetMesh(),
              instance.At("Head").At("Mesh").Require<platform::MeshRenderer>().GetMesh())
        << "copies share their meshes";
    const platform::Image frame = Frame();
    const Color shirt = Seen(frame, camera, {0.f, 2.6f, 0.4f});
    // Compares channels with each other instead of with a fixed colour, because the light changes
    // the brightness of what is seen.
    EXPECT_GT(shirt.b, shirt.r + 0.2f) << "a blue shirt";
    const Color skin = Seen(frame, camera, {0.f, 3.25f, 0.44f});
    EXPECT_GT(skin.r, skin.b + 0.2f) << "the face's skin below the mouth";
    EXPECT_THAT(Seen(frame, camera, {1.6f, 2.6f, 0.f}), LooksLike(platform::colors::kBlack)) << "beside the body";

    // The demo swing raises the right arm over the head.
    auto& animator = instance.Add<platform::Animator>(content::LoadAnimator("demo/animator.json"));
    // A point 1.25 units down the arm, in the arm's own space. The same local point is turned into
    // world space before and during the swing, so the difference is the hand's movement.
    const Vec3 handAtRest = instance.At("ArmR").TransformPoint({0.f, -1.25f, 0.f});
    animator.SetTrigger("Attack");
    StepSeconds(0.22f);
    const Vec3 handRaised = instance.At("ArmR").TransformPoint({0.f, -1.25f, 0.f});
    // An arm of 1.25 units that goes from hanging straight down to pointing straight up lifts its
    // end by 2.5, so 1.5 asks for well over half of that.
    EXPECT_GT(handRaised.y, handAtRest.y + 1.5f);
}

TEST_F(ModelBuilderTest, AnIconIsTheFlatDrawingInMemoryAndTheCamerasPictureOnTheDevice) {
    const content::IconView view{.size = {32, 32}, .yaw = 180.f, .pitch = 0.f, .background = platform::colors::kGreen};
    // Taken before the camera and the square are created, which is why the final count is two
    // higher. The sun is already in it.
    const size_t objects = GameObject::Count();
    const platform::TexturePtr icon = content::MakeIcon(body, view);
    // Even with a device, the pixels kept in memory are those of the flat drawing; what the device
    // shows is checked separately below.
    EXPECT_EQ(icon->Pixels().rgba, content::DrawFlatIcon(body, view).rgba);

    // A square in front of the main camera shows the icon.
    AddCamera();
    // Unlit, so the sun does not alter the icon's colours on the square.
    auto shown = std::make_shared<platform::Material>("Unlit");
    shown->SetMainTexture(icon);
    GameObject& screen = GameObject::Create("screen");
    screen.SetPosition({0.f, 0.f, 2.f});
    screen.Add<platform::MeshRenderer>(platform::Mesh::Quad({2.f, 2.f}), shown);
    const platform::Image frame = Frame();
    const Color chest = At(frame, 0.5f, 0.6f);
    EXPECT_GT(chest.b, chest.r + 0.2f) << "the shirt, drawn by the icon's camera";
    // The 2 unit square takes up 2 / 2.31 of the frame's height, about 0.87, so its top edge is at
    // 0.93. The point works out as 0.5 + 0.39 = 0.89, just inside that edge, where the icon has
    // only background.
    EXPECT_THAT(At(frame, 0.5f, 0.5f + 0.45f * 2.f / 2.31f), LooksLike(platform::colors::kGreen)) << "over the head";
    Step(2);
    EXPECT_EQ(GameObject::Count(), objects + 2) << "the icon's stage is gone; the camera and square stay";
}

}  // namespace
