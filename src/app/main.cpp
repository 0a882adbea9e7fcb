/*
 * Reads the command line, then sets up the application, the host and the game's scenes and runs
 * the host. The options are settled before any of these objects exists, so a bad size ends in the
 * parser. A graphics or asset error, from the setup or from the run, becomes one line on stderr
 * and exit code 1.
 */
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>

#include <CLI/CLI.hpp>
#include <fmt/format.h>

#include "content/Game.h"
#include "content/kit/Asset.h"
#include "platform/host/Host.h"
#include "platform/render/Graphics.h"
#include "platform/scene/Application.h"
#include "platform/scene/SceneManager.h"
#include "platform/storage/DataFolder.h"

int main(int argc, char** argv) {
    CLI::App cli{"Prowl: short first-person matches of hunters against the hunted."};
    std::filesystem::path dataFolder = platform::DefaultDataFolder();
    std::string size = "1280x720";
    bool isFullscreen = false;
    cli.set_version_flag("--version", PROWL_VERSION);
    cli.add_option("--data", dataFolder, "Folder of the stored data")->capture_default_str();
    cli.add_option("--size", size, "Window size in pixels, WxH")
        ->capture_default_str()
        ->check([](const std::string& text) {
            // CLI11 takes an empty string as a pass and other text as the error to show.
            return platform::ParseScreenSize(text) ? std::string() : "a size is WIDTHxHEIGHT, such as 1280x720";
        });
    cli.add_flag("--fullscreen", isFullscreen, "Fills the screen");
    CLI11_PARSE(cli, argc, argv);
    // The dereference relies on the check above; the default text does not pass through that
    // check, so it must stay parseable.
    const platform::Vec2i screenSize = *platform::ParseScreenSize(size);

    try {
        platform::Application application({.dataFolder = dataFolder, .screenSize = screenSize});
        platform::Host host(application, {.size = screenSize, .isFullscreen = isFullscreen});
        content::BuildGame(platform::Scenes());
        platform::Scenes().Load(content::kSplashScene, platform::LoadMode::Single);
        host.Run();
    } catch (const platform::GraphicsError& error) {
        fmt::print(stderr, "prowl: {}\n", error.what());
        return 1;
    } catch (const content::AssetError& error) {
        fmt::print(stderr, "prowl: the game's assets in {} are missing or damaged ({})\n",
                   platform::DefaultAssetFolder().string(), error.what());
        return 1;
    }
    return 0;
}
