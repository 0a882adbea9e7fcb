/*
 * Runs the program as a separate process through a shell and judges it only by its exit status and
 * the text it prints. One test takes away the display and expects a clear refusal; the other asks
 * for the version and the help, then passes a bad size.
 */
#include <array>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>

#include <fmt/format.h>
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "support/Shell.h"
#include "support/TempFolder.h"

namespace {

namespace fs = std::filesystem;
using test::Program;
using test::Shell;

TEST(DesktopHostTest, WithoutADisplayItEndsWithAClearMessage) {
    test::TempFolder folder;
    // Clearing the variables for this one run keeps the result the same on a machine that does
    // have a desktop.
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
    // A refusal has to show the expected form, not just fail.
    const auto [refused, refusedStatus] = Shell(Program().string() + " --size big");
    EXPECT_NE(refusedStatus, 0);
    EXPECT_THAT(refused, testing::HasSubstr("WIDTHxHEIGHT"));
}

}  // namespace
