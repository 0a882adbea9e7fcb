#include <vector>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "platform/input/Input.h"
#include "platform/render/Camera.h"
#include "platform/render/RenderTest.h"
#include "platform/render/Texture.h"

namespace {

using namespace platform;
using test::LooksLike;

class CameraTest : public test::RenderTest, public testing::WithParamInterface<int> {
protected:
    CameraTest() : RenderTest(GetParam()) {}
};

TEST_P(CameraTest, RightIsRightAndUpIsUp) {
    Camera& camera = AddCamera();
    AddBox({2.f, 0.f, 10.f}, colors::kRed);
    AddBox({0.f, 2.f, 10.f}, colors::kGreen);
    const Image frame = Frame();
    EXPECT_THAT(At(frame, 0.5f, 0.5f), LooksLike(colors::kBlack));
    // The camera's own arithmetic agrees with the pixels.
    const Vec3 red = camera.WorldToScreenPoint({2.f, 0.f, 10.f});
    const Vec3 green = camera.WorldToScreenPoint({0.f, 2.f, 10.f});
    EXPECT_GT(red.x, kScreen.x / 2.f);
    EXPECT_NEAR(red.y, kScreen.y / 2.f, 0.5f);
    EXPECT_GT(green.y, kScreen.y / 2.f);
    EXPECT_NEAR(red.z, 10.f, 1e-4f);
    EXPECT_THAT(frame.Pixel(int(red.x), kScreen.y - 1 - int(red.y)), LooksLike(colors::kRed));
    EXPECT_THAT(frame.Pixel(int(green.x), kScreen.y - 1 - int(green.y)), LooksLike(colors::kGreen));

    // Turned right by a quarter, the camera sees along +x: the red box straight ahead at last.
    camera.Node().SetPosition({-8.f, 0.f, 10.f});
    camera.Node().SetRotation(Euler(0.f, 90.f, 0.f));
    EXPECT_THAT(At(Frame(), 0.5f, 0.5f), LooksLike(colors::kRed));
}

INSTANTIATE_TEST_SUITE_P(Smoothing, CameraTest, testing::Values(0, 4));

class CameraDrawingTest : public test::RenderTest {};

TEST_F(CameraDrawingTest, CullingMasksAndDepthOrderLetAWeaponCameraDrawOverTheWorld) {
    constexpr int kWeaponLayer = 7;
    Camera& world = AddCamera({}, ~MaskOf(kWeaponLayer));
    AddBox({0.f, 0.f, 5.f}, colors::kGreen, 0, {4.f, 4.f, 1.f});
    // Behind the wall, so only a camera that starts from a clear depth can show it.
    AddBox({0.f, 0.f, 8.f}, colors::kRed, kWeaponLayer);
    EXPECT_THAT(At(Frame(), 0.5f, 0.5f), LooksLike(colors::kGreen));

    Camera& weapon = AddCamera({}, MaskOf(kWeaponLayer));
    weapon.SetClear(CameraClear::DepthOnly);
    weapon.SetDepth(1.f);
    EXPECT_THAT(At(Frame(), 0.5f, 0.5f), LooksLike(colors::kRed));

    // Drawn first, the weapon camera is painted over by the world camera's clear.
    weapon.SetDepth(-1.f);
    EXPECT_THAT(At(Frame(), 0.5f, 0.5f), LooksLike(colors::kGreen));
    EXPECT_EQ(Camera::Main(), &world);
}

TEST_F(CameraDrawingTest, ViewportsAndBackgroundsDrawOnlyTheirPart) {
    Camera& left = AddCamera();
    left.SetViewport({0.f, 0.f, 0.5f, 1.f});
    left.SetBackground(colors::kRed);
    Camera& right = AddCamera();
    right.SetViewport({0.5f, 0.f, 0.5f, 1.f});
    right.SetBackground(colors::kGreen);
    const Image frame = Frame();
    EXPECT_THAT(At(frame, 0.25f, 0.5f), LooksLike(colors::kRed));
    EXPECT_THAT(At(frame, 0.75f, 0.5f), LooksLike(colors::kGreen));
}

TEST_F(CameraDrawingTest, ARenderTextureKeepsItsPictureTheRightWayUp) {
    // The radar's camera draws a red box above a green one into a texture ...
    constexpr int kRadarLayer = 16;
    auto radarPicture = std::make_shared<Texture>(Image(32, 32), TextureFilter::Nearest, TextureWrap::Clamp, false);
    Camera& radar = AddCamera({0.f, 0.f, -50.f}, MaskOf(kRadarLayer));
    radar.SetTargetTexture(radarPicture);
    radar.SetOrthographic(true);
    radar.SetOrthographicSize(2.f);
    MeshRenderer& top = AddBox({0.f, 1.f, -45.f}, colors::kRed, kRadarLayer, {4.f, 2.f, 1.f});
    AddBox({0.f, -1.f, -45.f}, colors::kGreen, kRadarLayer, {4.f, 2.f, 1.f});
    EXPECT_EQ(radarPicture->Pixels().Pixel(0, 0), colors::kClear) << "its pixels in memory stay as they were";

    // ... that a square in front of the main camera shows, its top at the texture's top.
    AddCamera({}, ~MaskOf(kRadarLayer));
    auto shown = std::make_shared<Material>("Unlit");
    shown->SetMainTexture(radarPicture);
    GameObject& screen = GameObject::Create("screen");
    screen.SetPosition({0.f, 0.f, 2.f});
    screen.Add<MeshRenderer>(Mesh::Quad({4.f, 4.f}), shown);
    const Image frame = Frame();
    EXPECT_THAT(At(frame, 0.5f, 0.65f), LooksLike(colors::kRed));
    EXPECT_THAT(At(frame, 0.5f, 0.35f), LooksLike(colors::kGreen));

    // The next level makes its radar picture anew, likely where the old one lay.
    radar.SetTargetTexture(nullptr);
    shown->SetMainTexture(nullptr);
    radarPicture.reset();
    Step();
    radarPicture = std::make_shared<Texture>(Image(32, 32), TextureFilter::Nearest, TextureWrap::Clamp, false);
    radar.SetTargetTexture(radarPicture);
    shown->SetMainTexture(radarPicture);
    top.GetMaterial()->SetMainColor(Color(0.f, 0.f, 1.f, 1.f));
    EXPECT_THAT(At(Frame(), 0.5f, 0.65f), LooksLike(Color(0.f, 0.f, 1.f, 1.f)));
}

TEST_F(CameraDrawingTest, WhatReachesIntoTheViewIsDrawnThoughItsMiddleIsOutside) {
    Camera& camera = AddCamera();
    // Long bars whose middles lie beyond each edge of the view, and a turned, scaled one whose box reaches in.
    AddBox({-20.f, 0.f, 10.f}, colors::kRed, 0, {26.f, 1.f, 1.f});
    AddBox({0.f, 16.f, 10.f}, colors::kGreen, 0, {1.f, 26.f, 1.f});
    std::vector<MeshRenderer*> turned;
    for (const float y : {-7.f, 7.f}) {
        // Whichever way the turn goes, one end of one of these comes into view.
        MeshRenderer& bar = AddBox({14.f, y, 10.f}, colors::kRed, 0, {1.f, 1.f, 1.f});
        bar.Node().SetRotation(Euler(0.f, 0.f, 45.f));
        bar.Node().SetLocalScale({20.f, 1.f, 1.f});
        turned.push_back(&bar);
    }
    // Behind the camera, nothing.
    AddBox({0.f, 0.f, -10.f}, colors::kGreen, 0, {30.f, 30.f, 1.f});
    const Image frame = Frame();
    EXPECT_THAT(At(frame, 0.02f, 0.5f), LooksLike(colors::kRed));
    EXPECT_THAT(At(frame, 0.5f, 0.98f), LooksLike(colors::kGreen));
    int endsInView = 0;
    for (const MeshRenderer* bar : turned) {
        for (const float end : {-0.45f, 0.45f}) {
            const Vec3 point = camera.WorldToViewportPoint(bar->Node().TransformPoint({end, 0.f, 0.f}));
            if (point.x < 0.05f || point.x > 0.95f || point.y < 0.05f || point.y > 0.95f) continue;
            ++endsInView;
            EXPECT_THAT(At(frame, point.x, point.y), LooksLike(colors::kRed));
        }
    }
    EXPECT_EQ(endsInView, 1);
    EXPECT_THAT(At(frame, 0.5f, 0.5f), LooksLike(colors::kBlack));
}

TEST_F(CameraDrawingTest, PointsAheadAndBesideLandWhereTheViewShowsThem) {
    Camera& camera = AddCamera({1.f, 2.f, 3.f});
    camera.Node().SetRotation(Euler(20.f, 35.f, 0.f));
    Step();
    const Vec3 ahead = camera.Node().Position() + camera.Node().Forward() * 7.f;
    for (const bool orthographic : {false, true}) {
        SCOPED_TRACE(orthographic ? "orthographic" : "perspective");
        camera.SetOrthographic(orthographic);
        const Vec3 centre = camera.WorldToViewportPoint(ahead);
        EXPECT_LT(Distance(centre, {0.5f, 0.5f, 7.f}), 1e-4f);
        // Screen positions are measured on the screen that the game sees, from its bottom left.
        const Vec3 screen = camera.WorldToScreenPoint(ahead);
        EXPECT_LT(glm::length(Vec2(screen) - Vec2(Input::ScreenSize()) * 0.5f), 1e-2f);
        const Vec3 right = camera.WorldToViewportPoint(ahead + camera.Node().Right());
        const Vec3 up = camera.WorldToViewportPoint(ahead + camera.Node().Up());
        EXPECT_GT(right.x, 0.5f);
        EXPECT_NEAR(right.y, 0.5f, 1e-4f);
        EXPECT_GT(up.y, 0.5f);
        EXPECT_NEAR(up.x, 0.5f, 1e-4f);
    }
    EXPECT_EQ(camera.TargetSize(), Input::ScreenSize());
}

}  // namespace
