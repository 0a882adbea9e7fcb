#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>

#include <CLI/CLI.hpp>
#include <fmt/format.h>

#include "app/InputCheck.h"
#include "content/Game.h"
#include "platform/host/Host.h"
#include "platform/render/Graphics.h"
#include "platform/scene/Application.h"
#include "platform/scene/SceneManager.h"

namespace {

/// "WxH" in pixels.
bool ParseSize(const std::string& text, platform::Vec2i& size) {
    int width = 0, height = 0;
    char separator = 0, rest = 0;
    if (std::sscanf(text.c_str(), "%d%c%d%c", &width, &separator, &height, &rest) != 3) return false;
    if (separator != 'x' || width <= 0 || height <= 0) return false;
    size = {width, height};
    return true;
}

/// `$XDG_DATA_HOME/prowl`, or the same below the home folder.
std::filesystem::path DefaultDataFolder() {
    if (const char* data = std::getenv("XDG_DATA_HOME"); data && *data) return std::filesystem::path(data) / "prowl";
    const char* home = std::getenv("HOME");
    return std::filesystem::path(home ? home : ".") / ".local" / "share" / "prowl";
}

}  // namespace

int main(int argc, char** argv) {
    CLI::App cli{"Prowl: short first-person matches of hunters against the hunted."};
    std::filesystem::path dataFolder = DefaultDataFolder();
    std::string size = "1280x720";
    bool isFullscreen = false;
    bool isInputCheck = false;
    cli.set_version_flag("--version", PROWL_VERSION);
    cli.add_option("--data", dataFolder, "Folder of the stored data")->capture_default_str();
    cli.add_option("--size", size, "Window size in pixels, WxH")
        ->capture_default_str()
        ->check([](const std::string& text) {
            platform::Vec2i parsed;
            return ParseSize(text, parsed) ? std::string() : "a size is WIDTHxHEIGHT, such as 1280x720";
        });
    cli.add_flag("--fullscreen", isFullscreen, "Fills the screen");
    cli.add_flag("--input-check", isInputCheck,
                 "Shows a plain picture that answers the keys and the mouse, in place of the game");
    CLI11_PARSE(cli, argc, argv);
    platform::Vec2i screenSize;
    ParseSize(size, screenSize);

    try {
        platform::Application application({.dataFolder = dataFolder, .screenSize = screenSize});
        platform::Host host(application, {.size = screenSize, .isFullscreen = isFullscreen});
        if (isInputCheck) {
            app::BuildInputCheck(platform::Scenes());
        } else {
            content::BuildGame(platform::Scenes());
        }
        platform::Scenes().Load(content::kSplashScene, platform::LoadMode::Single);
        host.Run();
    } catch (const platform::GraphicsError& error) {
        fmt::print(stderr, "prowl: {}\n", error.what());
        return 1;
    }
    return 0;
}
