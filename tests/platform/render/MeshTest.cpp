/*
 * Draws simple shapes on the offscreen device and reads the centre pixel to tell whether a surface
 * faces the camera, then checks mesh data and sprite bounds by their numbers alone. The pixel
 * tests change the camera, node, renderer or material and then draw a fresh frame, because a
 * picture already read does not show later changes. The tests of bounds and indices draw nothing.
 */
#include <functional>
#include <string>

#include <glm/gtc/matrix_transform.hpp>
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "platform/render/RenderTest.h"
#include "platform/render/SpriteRenderer.h"

namespace {

using namespace platform;
using test::LooksLike;

class MeshTest : public test::RenderTest {};

TEST_F(MeshTest, EveryShapeShowsItsOutsideFromEverySide) {
    Camera& camera = AddCamera();
    const struct {
        std::string name;
        MeshPtr mesh;
    } kShapes[] = {
        {"box", Mesh::Box({2.f, 2.f, 2.f})},
        {"sphere", Mesh::Sphere(1.f)},
        {"cylinder", Mesh::Cylinder(1.f, 2.f)},
    };
    // The camera circles the shape, and looks at it from above and below too.
    const Vec3 kSides[] = {{0, 0, -6}, {6, 0, 0}, {0, 0, 6}, {-6, 0, 0}, {0, 6, 0}, {0, -6, 0}};
    for (const auto& shape : kShapes) {
        GameObject& object = GameObject::Create(shape.name);
        object.Add<MeshRenderer>(shape.mesh, Flat(colors::kRed));
        for (const Vec3& side : kSides) {
            camera.Node().SetPosition(side);
            // From straight above or below, the view direction is parallel to up, which leaves the
            // roll undefined, so forward serves as the up hint there.
            camera.Node().SetRotation(LookRotation(-side, std::abs(side.y) > 0.f ? kForward : kUp));
            EXPECT_THAT(At(Frame(), 0.5f, 0.5f), LooksLike(colors::kRed))
                << shape.name << " from " << side.x << "," << side.y << "," << side.z;
        }
        // Every shape is round or boxed about its centre, so its normals point away from it.
        const Mesh& mesh = *shape.mesh;
        // For a box corner at (1, 1, 1) with normal (1, 0, 0) the dot product is 1; a normal
        // turned inward would make it -1.
        for (size_t i = 0; i < mesh.Positions().size(); ++i) {
            EXPECT_GT(dot(mesh.Normals()[i], mesh.Positions()[i]), 0.f) << shape.name << " corner " << i;
        }
        // The shapes share one place and one red, so a shape left behind could pass the pixel
        // check for the next.
        Destroy(object);
    }
}

TEST_F(MeshTest, AQuadFacesTheCameraThatLooksAlongZAndOnlyEnabledRenderersDraw) {
    AddCamera();
    MeshRenderer& renderer = AddBox({0.f, 0.f, 3.f}, colors::kGreen);
    renderer.SetMesh(Mesh::Quad({2.f, 2.f}));
    EXPECT_THAT(At(Frame(), 0.5f, 0.5f), LooksLike(colors::kGreen));
    renderer.Node().SetRotation(Euler(0.f, 180.f, 0.f));
    EXPECT_THAT(At(Frame(), 0.5f, 0.5f), LooksLike(colors::kBlack)) << "its back is not drawn";
    renderer.GetMaterial()->SetTwoSided(true);
    EXPECT_THAT(At(Frame(), 0.5f, 0.5f), LooksLike(colors::kGreen));
    renderer.SetEnabled(false);
    EXPECT_THAT(At(Frame(), 0.5f, 0.5f), LooksLike(colors::kBlack));
    // Enabled again first, so that only the inactive node can explain the black that follows.
    renderer.SetEnabled(true);
    renderer.Node().SetActive(false);
    EXPECT_THAT(At(Frame(), 0.5f, 0.5f), LooksLike(colors::kBlack));
}

TEST(MeshShapeTest, BoundsFollowPositionsAndBadIndicesAreRefused) {
    Mesh mesh;
    mesh.SetPositions({{0, 0, 0}, {1, 2, 3}, {-1, 0, 5}});
    EXPECT_EQ(mesh.LocalBounds().min, Vec3(-1, 0, 0));
    EXPECT_EQ(mesh.LocalBounds().max, Vec3(1, 2, 5));
    EXPECT_THROW(mesh.SetIndices({0, 1}), std::invalid_argument);
    EXPECT_THROW(mesh.SetIndices({0, 1, 3}), std::out_of_range);
    // Filling part 2 makes three parts, and those before it stay empty.
    mesh.SetIndices({0, 1, 2}, 2);
    EXPECT_EQ(mesh.SubMeshCount(), 3u);
    EXPECT_TRUE(mesh.Indices(1).empty());

    // Parts merge into one mesh, moved, with the streams that only one side had filled in.
    Mesh merged;
    merged.Append(mesh, glm::translate(Mat4(1.f), Vec3(10, 0, 0)), 2, 0);
    merged.Append(*Mesh::Quad(), Mat4(1.f), 0, 1);
    EXPECT_EQ(merged.Positions().size(), 7u);
    EXPECT_EQ(merged.Normals().size(), 7u);
    EXPECT_EQ(merged.Uvs().size(), 7u);
    EXPECT_EQ(merged.Positions()[1], Vec3(11, 2, 3));
    // The quad's corners come after the triangle's three, so its indices 0, 1, 2, 0, 2, 3 are each
    // raised by 3.
    EXPECT_EQ(merged.Indices(1), (std::vector<uint32_t>{3, 4, 5, 3, 5, 6}));
    EXPECT_EQ(merged.LocalBounds().max.x, 11.f);
}

class SpriteTest : public test::WorldTest {};

TEST_F(SpriteTest, ASpriteLyingFlatBoundsItsArea) {
    // As a puddle on the floor: the sprite's plane turned down onto x-z.
    GameObject& puddle = GameObject::Create("puddle");
    puddle.SetPosition({5.f, 0.f, 2.f});
    puddle.SetRotation(Euler(90.f, 0.f, 0.f));
    puddle.SetLocalScale({2.f, 2.f, 2.f});
    auto& sprite = puddle.Add<SpriteRenderer>(nullptr, Vec2(3.f, 1.f));
    // The 3 by 1 sprite is scaled to 6 by 2 about x 5 and z 2, so it spans x from 2 to 8 and z
    // from 1 to 3, with no height.
    const Bounds bounds = sprite.WorldBounds();
    EXPECT_NEAR(bounds.min.x, 2.f, 1e-4f);
    EXPECT_NEAR(bounds.max.x, 8.f, 1e-4f);
    EXPECT_NEAR(bounds.Size().y, 0.f, 1e-4f);
    EXPECT_NEAR(bounds.Size().z, 2.f, 1e-4f);
    EXPECT_TRUE(bounds.Contains({3.f, 0.f, 2.5f}));
}

}  // namespace
