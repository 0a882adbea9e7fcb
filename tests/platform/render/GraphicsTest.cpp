/*
 * Checks the life of a graphics device: opening at a given size, refusing a second one, failing
 * without a display, limiting smoothing, and giving textures their handles. A device is open for
 * as long as its owning pointer holds it, so tests that need another one reset the first
 * beforehand.
 */
#include <cstdlib>
#include <string>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "platform/input/Input.h"
#include "platform/render/Graphics.h"
#include "platform/render/OffscreenDevice.h"
#include "platform/render/Texture.h"
#include "support/WorldTest.h"

namespace {

using namespace platform;

class GraphicsTest : public test::WorldTest {};

TEST_F(GraphicsTest, OpensOffscreenAtTheAskedSizeAndTellsInput) {
    auto device = test::OpenOffscreenDevice({96, 64});
    EXPECT_TRUE(Graphics::IsOpen());
    EXPECT_EQ(device->ScreenSize(), Vec2i(96, 64));
    // Input learns the size during a step, so both the first size and the changed one are read
    // only after stepping.
    Step();
    EXPECT_EQ(Input::ScreenSize(), Vec2i(96, 64));
    const Image frame = device->ReadFrame();
    EXPECT_EQ(frame.width, 96);
    EXPECT_EQ(frame.height, 64);

    device->SetScreenSize({40, 30});
    Step();
    EXPECT_EQ(Input::ScreenSize(), Vec2i(40, 30));
    EXPECT_EQ(device->ReadFrame().width, 40);

    device.reset();
    EXPECT_FALSE(Graphics::IsOpen());
}

TEST_F(GraphicsTest, OneDeviceAtATime) {
    auto device = test::OpenOffscreenDevice();
    EXPECT_THROW(test::OpenOffscreenDevice(), GraphicsError);
    // The refused second device must leave the first one open.
    EXPECT_TRUE(Graphics::IsOpen());
}

TEST_F(GraphicsTest, WithoutADisplayItSaysSo) {
    const char* display = std::getenv("DISPLAY");
    // Copied into a string because the pointer from getenv may no longer be valid once the
    // environment changes.
    const std::string savedDisplay = display ? display : "";
    unsetenv("DISPLAY");
    // Nothing asks for drawing offscreen, so the device must not fall back to it.
    unsetenv("SDL_VIDEODRIVER");
    try {
        Graphics device;
        ADD_FAILURE() << "opened a device with no display";
    } catch (const GraphicsError& error) {
        EXPECT_THAT(error.what(), testing::HasSubstr("no display"));
    }
    if (display) setenv("DISPLAY", savedDisplay.c_str(), 1);
    EXPECT_FALSE(Graphics::IsOpen());
}

TEST_F(GraphicsTest, SmoothingIsClampedToWhatTheDeviceOffers) {
    auto automatic = test::OpenOffscreenDevice({32, 32}, kAutomaticSmoothing);
    EXPECT_EQ(automatic->MsaaSamples(), automatic->IsSoftware() ? 0 : kHardwareSmoothing);
    automatic.reset();
    auto device = test::OpenOffscreenDevice({32, 32}, 4);
    EXPECT_EQ(device->MsaaSamples(), 4);
    // A request too high ends at the device's own limit, which is at least the 4 it just accepted,
    // and a negative one ends at 0.
    device->SetMsaaSamples(1000);
    EXPECT_GE(device->MsaaSamples(), 4);
    EXPECT_LT(device->MsaaSamples(), 1000);
    device->SetMsaaSamples(-1);
    EXPECT_EQ(device->MsaaSamples(), 0);
}

TEST_F(GraphicsTest, TexturesHaveNoHandleWithoutADeviceAndAFreshOneOnEachNewDevice) {
    Texture texture(Image(2, 2, colors::kRed));
    EXPECT_EQ(texture.DeviceHandle(), 0u);
    EXPECT_EQ(texture.Pixels().Pixel(1, 1), colors::kRed);

    auto device = test::OpenOffscreenDevice();
    const uint64_t firstGeneration = Graphics::Generation();
    const uint32_t first = texture.DeviceHandle();
    EXPECT_NE(first, 0u);
    EXPECT_EQ(texture.DeviceHandle(), first);
    // Another texture made on the same device must not share the name.
    Texture other(Image(1, 1));
    EXPECT_NE(other.DeviceHandle(), first);

    device.reset();
    EXPECT_EQ(texture.DeviceHandle(), 0u);
    device = test::OpenOffscreenDevice();
    // Handle numbers may repeat from one device to the next, whereas the generation only rises and
    // so tells the devices apart.
    EXPECT_GT(Graphics::Generation(), firstGeneration);
    // The new device has not seen this texture; a stale name would draw nothing or another texture's pixels.
    Texture newcomer(Image(1, 1));
    EXPECT_NE(texture.DeviceHandle(), 0u);
    EXPECT_NE(texture.DeviceHandle(), newcomer.DeviceHandle());
}

}  // namespace
