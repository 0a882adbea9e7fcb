/*
 * Checks where the overlay comes in a frame: after the last camera, or over a cleared screen when
 * there is no camera. QueueCorner() registers the drawing callback, so it has to be called before
 * Frame(), which runs it.
 */
#include <array>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "platform/render/Overlay.h"
#include "platform/render/RenderTest.h"

namespace {

using namespace platform;
using test::LooksLike;

class FrameTest : public test::RenderTest {
protected:
    /// Queues a green square over the bottom left quarter of the screen in every drawn frame.
    void QueueCorner() {
        // Corners are in pixels from the bottom left, while the second texture coordinate runs
        // downwards, being 1 at the bottom edge. The indices make two triangles that share the
        // diagonal from corner 0 to corner 2.
        Overlay::OnDraw().Add([] {
            const Vec2 half = Vec2(kScreen) / 2.f;
            const std::array<OverlayVertex, 4> corners{{{{0.f, 0.f}, {0.f, 1.f}, colors::kGreen},
                                                        {{0.f, half.y}, {0.f, 0.f}, colors::kGreen},
                                                        {{half.x, half.y}, {1.f, 0.f}, colors::kGreen},
                                                        {{half.x, 0.f}, {1.f, 1.f}, colors::kGreen}}};
            const std::array<uint32_t, 6> indices{0, 1, 2, 0, 2, 3};
            Overlay::Draw(nullptr, corners, indices);
        });
    }
};

TEST_F(FrameTest, TheOverlayIsDrawnOverTheLastCameraFromTheBottomLeft) {
    Camera& world = AddCamera();
    world.SetBackground(colors::kRed);
    Camera& weapon = AddCamera();
    weapon.SetClear(CameraClear::DepthOnly);
    weapon.SetDepth(5.f);
    QueueCorner();
    const Image frame = Frame();
    EXPECT_THAT(At(frame, 0.1f, 0.1f), LooksLike(colors::kGreen));
    EXPECT_THAT(At(frame, 0.9f, 0.9f), LooksLike(colors::kRed));
    // Green here would mean that the overlay had been placed from the top.
    EXPECT_THAT(At(frame, 0.1f, 0.9f), LooksLike(colors::kRed));
}

TEST_F(FrameTest, WithoutCamerasTheScreenIsClearedAndStillGetsTheOverlay) {
    QueueCorner();
    const Image frame = Frame();
    EXPECT_THAT(At(frame, 0.1f, 0.1f), LooksLike(colors::kGreen));
    EXPECT_THAT(At(frame, 0.9f, 0.9f), LooksLike(colors::kBlack));
}

}  // namespace
