/*
 * Tests pictures by round trips and by bad input: a small pattern is encoded as PNG, in memory or
 * to a file, and decoded again. Direct calls report failure by throwing PictureError; loading in
 * the background passes an error text and an empty image to a callback instead. Those callbacks
 * arrive while the world is stepped, so the test has to keep running frames until nothing is
 * pending.
 */
#include <fstream>
#include <optional>
#include <thread>

#include <gtest/gtest.h>

#include "platform/media/Picture.h"
#include "platform/net/Background.h"
#include "support/WorldTest.h"

namespace {

using namespace platform;

// Neighbours differ in red, blue and opacity, so a shift by one pixel, exchanged channels or lost
// opacity changes the bytes.
Image Checker(int width, int height) {
    Image image(width, height);
    for (int y = 0; y < height; ++y) {
        for (int x = 0; x < width; ++x) {
            image.SetPixel(x, y, (x + y) % 2 ? Color{1.f, 0.f, 0.f, 1.f} : Color{0.f, 0.f, 1.f, 0.5f});
        }
    }
    return image;
}

/// A PNG whose header claims another size; the decoder reads the size before it checks anything else.
std::vector<uint8_t> WithClaimedSize(std::vector<uint8_t> png, uint32_t width, uint32_t height) {
    // A PNG starts with an 8-byte signature, then the header chunk's 4-byte length and 4-byte
    // type, so the width lies at 16 and the height at 20. Both are stored with the highest byte
    // first: 100000 becomes 00 01 86 A0. The input needs at least 24 bytes.
    constexpr size_t kWidthOffset = 16, kHeightOffset = 20;
    for (int i = 0; i < 4; ++i) {
        png[kWidthOffset + i] = uint8_t(width >> (24 - 8 * i));
        png[kHeightOffset + i] = uint8_t(height >> (24 - 8 * i));
    }
    return png;
}

TEST(Picture, APngRoundTripKeepsEveryPixelAndTheOpacity) {
    Image original = Checker(5, 3);
    Image read = DecodePicture(EncodePng(original));
    EXPECT_EQ(read.width, 5);
    EXPECT_EQ(read.height, 3);
    EXPECT_EQ(read.rgba, original.rgba);
}

TEST(Picture, ALargePictureIsScaledDownToItsLongerSide) {
    Image read = DecodePicture(EncodePng(Checker(300, 100)), 120);
    // The longer side goes from 300 to 120, a factor of 0.4, so 100 becomes 40. The smaller
    // picture below is not enlarged.
    EXPECT_EQ(read.width, 120);
    EXPECT_EQ(read.height, 40);
    EXPECT_EQ(read.rgba.size(), size_t(120 * 40 * 4));
    Image small = DecodePicture(EncodePng(Checker(30, 10)), 120);
    EXPECT_EQ(small.width, 30);
}

TEST(Picture, BrokenOrHugeBytesAreAnError) {
    std::vector<uint8_t> png = EncodePng(Checker(64, 64));
    struct Case {
        const char* name;
        std::vector<uint8_t> bytes;
    };
    const Case cases[] = {
        {"nothing", {}},
        {"not a picture", {'h', 'e', 'l', 'l', 'o'}},
        {"cut short", std::vector<uint8_t>(png.begin(), png.begin() + long(png.size() / 2))},
        {"huge", WithClaimedSize(png, 100000, 100000)},
        {"wider than the pixels", WithClaimedSize(png, 1 << 20, 1)},
    };
    // The last case claims 1048576 pixels in one row, while the data holds 64 by 64, which is
    // 4096.
    for (const Case& each : cases) {
        SCOPED_TRACE(each.name);
        EXPECT_THROW(DecodePicture(each.bytes), PictureError);
    }
}

class PictureFileTest : public test::WorldTest {};

TEST_F(PictureFileTest, SavedPicturesLoadBackAndBadFilesAreAnError) {
    auto file = dataFolder.Path() / "SavedIcon.png";
    SavePng(Checker(4, 4), file);
    EXPECT_EQ(LoadPicture(file).rgba, Checker(4, 4).rgba);
    // No partial file may stay beside the finished one.
    EXPECT_FALSE(std::filesystem::exists(file.string() + ".part"));

    EXPECT_THROW(LoadPicture(dataFolder.Path() / "missing.png"), PictureError);
    EXPECT_THROW(LoadPicture("/dev/zero"), PictureError);  // never ends
    // Saving does not create missing folders.
    EXPECT_THROW(SavePng(Checker(2, 2), dataFolder.Path() / "no" / "such" / "folder.png"), PictureError);
    EXPECT_THROW(SavePng(Image(), file), PictureError);
}

TEST_F(PictureFileTest, LoadingInTheBackgroundAnswersOnTheMainThreadWhileTheOwnerLives) {
    auto file = dataFolder.Path() / "face.png";
    SavePng(Checker(50, 20), file);
    Object owner;
    // An empty optional means no answer yet, which differs from an answer with an empty error
    // text.
    std::optional<std::pair<Image, std::string>> good, bad;
    LoadPictureInBackground(owner, file, 10, [&](Image& picture, const std::string& error) {
        good = {picture, error};
    });
    LoadPictureInBackground(owner, dataFolder.Path() / "missing.png", 0, [&](Image& picture, const std::string& error) {
        bad = {picture, error};
    });
    auto gone = std::make_unique<Object>();
    bool isGoneAnswered = false;
    LoadPictureInBackground(*gone, file, 0, [&](Image&, const std::string&) { isGoneAnswered = true; });
    // The owner goes before the first Step, so its callback must not run.
    gone.reset();

    // The limit of 1000 frames, each with 2 ms of sleep, keeps a lost answer from hanging the
    // test.
    for (int frame = 0; frame < 1000 && Background::PendingCount() > 0; ++frame) {
        Step();
        std::this_thread::sleep_for(std::chrono::milliseconds(2));
    }
    ASSERT_TRUE(good && bad);
    EXPECT_EQ(good->second, "");
    EXPECT_EQ(good->first.width, 10);
    EXPECT_EQ(good->first.height, 4);
    EXPECT_NE(bad->second.find("missing.png"), std::string::npos);
    EXPECT_TRUE(bad->first.IsEmpty());
    EXPECT_FALSE(isGoneAnswered);
}

}  // namespace
