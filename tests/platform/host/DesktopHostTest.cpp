#include <array>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include <fmt/format.h>
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "support/TempFolder.h"

namespace {

namespace fs = std::filesystem;

fs::path Program() {
    return fs::read_symlink("/proc/self/exe").parent_path() / "prowl";
}

/// Runs a shell command; answers its standard output and error together, and its exit status.
std::pair<std::string, int> Shell(const std::string& command) {
    std::string output;
    FILE* pipe = popen((command + " 2>&1").c_str(), "r");
    if (!pipe) return {"", -1};
    std::array<char, 512> buffer{};
    while (size_t read = fread(buffer.data(), 1, buffer.size(), pipe)) output.append(buffer.data(), read);
    const int status = pclose(pipe);
    return {output, WIFEXITED(status) ? WEXITSTATUS(status) : -1};
}

using Rgb = std::array<int, 3>;

/// One pixel of a screen dump in the X window dump format, which the virtual display keeps of its screen.
Rgb DumpedPixel(const fs::path& dump, int x, int y) {
    std::ifstream file(dump, std::ios::binary);
    std::vector<unsigned char> bytes((std::istreambuf_iterator<char>(file)), {});
    auto field = [&](int index) {
        const unsigned char* p = bytes.data() + index * 4;
        return uint32_t(p[0]) << 24 | uint32_t(p[1]) << 16 | uint32_t(p[2]) << 8 | uint32_t(p[3]);
    };
    if (bytes.size() < 100) return {-1, -1, -1};
    const uint32_t headerSize = field(0), bytesPerLine = field(12), colorCount = field(19);
    const uint32_t redMask = field(14), greenMask = field(15), blueMask = field(16);
    const size_t at = headerSize + colorCount * 12 + size_t(y) * bytesPerLine + size_t(x) * 4;
    const unsigned char* p = bytes.data() + at;
    const uint32_t pixel = uint32_t(p[0]) | uint32_t(p[1]) << 8 | uint32_t(p[2]) << 16 | uint32_t(p[3]) << 24;
    auto channel = [&](uint32_t mask) { return int((pixel & mask) / (mask & -mask)); };
    return {channel(redMask), channel(greenMask), channel(blueMask)};
}

TEST(DesktopHostTest, TheWindowAnswersARealMouseAndKeyboard) {
    test::TempFolder folder;
    const fs::path screen = folder.Path() / "screen";
    fs::create_directories(screen);
    // The window sits in the middle of the virtual screen; each picture is taken while an input is held.
    const std::string script =
        fmt::format(R"(
"{program}" --input-check --size 160x120 --data "{data}" &
prowl=$!
window=$(xdotool search --sync --name Prowl | head -n 1)
sleep 1
shoot() {{ sleep 0.6; cp "{screen}/Xvfb_screen0" "{folder}/$1"; }}
shoot idle
xdotool windowfocus --sync "$window" keydown Tab; shoot tab; xdotool keyup Tab
xdotool mousemove --window "$window" 80 60 mousedown 1; shoot mouse; xdotool mouseup 1
sleep 0.3
xdotool key space; shoot space
kill $prowl
wait $prowl
)",
                    fmt::arg("program", Program().string()), fmt::arg("data", (folder.Path() / "data").string()),
                    fmt::arg("screen", screen.string()), fmt::arg("folder", folder.Path().string()));
    const fs::path scriptFile = folder.Path() / "drive.sh";
    std::ofstream(scriptFile) << script;
    const auto [output, status] = Shell(
        fmt::format("xvfb-run -a -s '-screen 0 320x240x24 -fbdir {}' sh {}", screen.string(), scriptFile.string()));
    ASSERT_EQ(status, 0) << output;

    const int centerX = 160, centerY = 120;
    const struct {
        const char* picture;
        Rgb color;
    } kCases[] = {
        {"idle", {128, 128, 128}},  // nothing held
        {"tab", {0, 0, 255}},       // Tab reaches the game as a key
        {"mouse", {255, 0, 0}},     // the mouse is a finger
        {"space", {0, 255, 0}},     // a key no control is bound to reaches the game too
    };
    for (const auto& c : kCases) {
        EXPECT_EQ(DumpedPixel(folder.Path() / c.picture, centerX, centerY), c.color) << c.picture << "\n" << output;
    }
}

TEST(DesktopHostTest, WithoutADisplayItEndsWithAClearMessage) {
    test::TempFolder folder;
    const auto [output, status] = Shell(fmt::format("env -u DISPLAY -u WAYLAND_DISPLAY -u SDL_VIDEODRIVER {} --data {}",
                                                    Program().string(), folder.Path().string()));
    EXPECT_EQ(status, 1);
    EXPECT_THAT(output, testing::HasSubstr("There is no display to draw on"));
}

TEST(DesktopHostTest, TellsItsVersionAndOptions) {
    const auto [version, versionStatus] = Shell(Program().string() + " --version");
    EXPECT_EQ(versionStatus, 0);
    EXPECT_THAT(version, testing::MatchesRegex("[0-9]+\\.[0-9]+\\.[0-9]+\n"));
    const auto [help, helpStatus] = Shell(Program().string() + " --help");
    EXPECT_EQ(helpStatus, 0);
    for (const char* option : {"--data", "--size", "--fullscreen", "--version"}) {
        EXPECT_THAT(help, testing::HasSubstr(option));
    }
    const auto [refused, refusedStatus] = Shell(Program().string() + " --size big");
    EXPECT_NE(refusedStatus, 0);
    EXPECT_THAT(refused, testing::HasSubstr("WIDTHxHEIGHT"));
}

}  // namespace
