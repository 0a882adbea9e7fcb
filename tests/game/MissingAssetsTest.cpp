/*
 * Copies one program at a time into an otherwise empty folder, runs it through the shell, and
 * checks its exit status and the message that names the assets folder expected beside it.
 */
#include <filesystem>
#include <string>

#include <fmt/format.h>
#include <gmock/gmock.h>

#include "support/Shell.h"
#include "support/TempFolder.h"

namespace test {
namespace {

namespace fs = std::filesystem;
using testing::HasSubstr;
using testing::Not;

struct Start {
    const char* program;
    const char* arguments;
};

class MissingAssetsTest : public testing::TestWithParam<Start> {};

// A program copied away from its assets folder says which folder and file it missed and fails, rather than aborting.
TEST_P(MissingAssetsTest, AProgramWithoutItsAssetsSaysWhatIsMissingAndFails) {
    TempFolder away;
    TempFolder data;
    const fs::path copy = away.Path() / GetParam().program;
    fs::copy_file(Program().parent_path() / GetParam().program, copy);
    // The offscreen driver lets SDL start without a display, and the empty input keeps a program
    // that reads commands from waiting for them.
    const auto [output, status] = Shell(fmt::format("SDL_VIDEODRIVER=offscreen {} --data {} {} </dev/null",
                                                    copy.string(), data.Path().string(), GetParam().arguments));
    EXPECT_EQ(status, 1) << output;
    EXPECT_THAT(output, HasSubstr(fmt::format("{}: the game's assets in {} are missing or damaged (",
                                              GetParam().program, (away.Path() / "assets").string())));
    EXPECT_THAT(output, HasSubstr("cannot be read"));
    // The C++ runtime commonly prints this word when an exception goes uncaught.
    EXPECT_THAT(output, Not(HasSubstr("terminate")));
}

INSTANTIATE_TEST_SUITE_P(Programs, MissingAssetsTest,
                         testing::Values(Start{"prowl", ""}, Start{"playtest", ""},
                                         Start{"playtest", "monkey --frames 1"}),
                         [](const testing::TestParamInfo<Start>& info) {
                             // Test names must be unique in a suite: empty arguments begin with
                             // the null character, giving "playtest", while the monkey run becomes
                             // "playtestMode".
                             return std::string(info.param.program) + (info.param.arguments[0] ? "Mode" : "");
                         });

}  // namespace
}  // namespace test
