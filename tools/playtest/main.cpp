/*
 * Turns the command line into driver options, starts one game and hands it to a mode or to a
 * command loop. Whatever shapes the game, such as drawing or a bench's build list, is settled
 * before the driver is built. The campaign, monkey and bench modes share `RunMode`, which prints
 * one JSON summary on stdout, while progress and errors go to stderr. With no mode named, lines
 * from stdin go to the command protocol until the game quits or the input ends.
 */
#include <cstdio>
#include <iostream>
#include <optional>
#include <string>

#include <CLI/CLI.hpp>
#include <nlohmann/json.hpp>

#include "content/kit/Asset.h"
#include "platform/render/Graphics.h"
#include "platform/scene/Application.h"
#include "playtest/Bench.h"
#include "playtest/Campaign.h"
#include "playtest/CommandProtocol.h"
#include "playtest/Driver.h"
#include "playtest/Monkey.h"

namespace {

/// "HOST" or "HOST:PORT", with a port from 1 to 65535.
bool IsHostAndPort(const std::string& text) {
    // The last colon splits the text, so `a:b:80` leaves the host `a:b`, which is refused for its
    // colon. Without a colon the host is the whole text.
    const size_t colon = text.rfind(':');
    const std::string host = text.substr(0, colon);
    if (host.empty() || host.find_first_of(" /:@") != std::string::npos) return false;
    if (colon == std::string::npos) return true;
    const std::string port = text.substr(colon + 1);
    // Digits alone, five at most, keep `std::stoi` from throwing; `99999` passes here and fails
    // the range below.
    if (port.empty() || port.size() > 5 || port.find_first_not_of("0123456789") != std::string::npos) return false;
    const int number = std::stoi(port);
    return number >= 1 && number <= 65535;
}

/// Runs a mode, prints its summary and ends the game; answers the exit status: 1 when the mode failed or threw.
template <class Mode>
int RunMode(playtest::Driver& driver, const Mode& mode) {
    int status = 0;
    try {
        // The summary is printed even when the mode reports a failure, so stdout still gets its
        // line.
        const auto [summary, failure] = mode();
        std::cout << summary.dump() << '\n' << std::flush;
        if (failure) {
            std::cerr << "playtest: " << *failure << '\n';
            status = 1;
        }
    } catch (const std::exception& error) {
        std::cerr << "playtest: " << error.what() << '\n';
        status = 1;
    }
    // Reached after a caught exception too, as the handler only sets the status.
    driver.Quit();
    return status;
}

}  // namespace

int main(int argc, char** argv) {
    CLI::App cli{"Plays the game without a person: reads a command a line and answers each with a line of JSON."};
    playtest::DriverOptions options;
    std::string size = "1280x720";
    cli.add_option("--data", options.dataFolder, "Folder of the stored data")->required();
    cli.add_option("--seed", options.seed, "Seed of the game's random numbers");
    // CLI11 takes an empty string from a check as acceptance and any other text as the error to
    // show.
    cli.add_option("--size", size, "Screen size in pixels, WxH")->check([&](const std::string& text) {
        return platform::ParseScreenSize(text) ? std::string() : "a size is WIDTHxHEIGHT, such as 1280x720";
    });
    cli.add_option("--promo-host", options.promoHost, "Where the promotion feed is fetched, HOST[:PORT]")
        ->check([](const std::string& text) {
            return IsHostAndPort(text) ? std::string() : "a host is HOST or HOST:PORT, such as 127.0.0.1:2688";
        });
    cli.add_flag("--picture", options.drawsPicture, "Draws every frame offscreen, so that shots can be taken");
    // The game's options may also follow a mode's name.
    cli.fallthrough();

    playtest::CampaignOptions campaign;
    CLI::App* campaignMode = cli.add_subcommand("campaign", "The bot wins levels in a row through the real screens");
    campaignMode->add_option("--levels", campaign.levels, "Levels to win")->required()->check(CLI::PositiveNumber);
    campaignMode->add_option("--shots", campaign.shotFolder, "Folder for a picture of each match's start and end");
    playtest::MonkeyOptions monkey;
    CLI::App* monkeyMode =
        cli.add_subcommand("monkey", "Random touches and device changes, with the game's rules checked");
    monkeyMode->add_option("--frames", monkey.frames, "Frames to run")->required()->check(CLI::PositiveNumber);
    playtest::BenchOptions bench;
    CLI::App* benchMode =
        cli.add_subcommand("bench", "The bot plays the heaviest level while the game's costs are measured");
    benchMode->add_option("--cast", bench.cast, "Characters of each match, the player included")
        ->check(CLI::Range(2, 1000));
    benchMode->add_option("--frames", bench.frames, "Frames of play to measure")->check(CLI::PositiveNumber);
    benchMode->add_option("--level", bench.level, "The level played, relative to the asset folder");
    // Returns from `main` on a bad command line or a call for help, before a game is started.
    CLI11_PARSE(cli, argc, argv);
    options.screenSize = *platform::ParseScreenSize(size);
    if (!campaign.shotFolder.empty()) {
        options.drawsPicture = true;
        std::filesystem::create_directories(campaign.shotFolder);
    }

    // Has to come before the driver is built, which takes the options in its constructor.
    if (benchMode->parsed()) options.buildList = playtest::Bench::BuildList(bench);

    // The optional lets the driver be built inside the `try` and still outlive it.
    std::optional<playtest::Driver> driver;
    try {
        driver.emplace(options);
    } catch (const platform::GraphicsError& error) {
        std::cerr << "playtest: " << error.what() << '\n';
        return 1;
    } catch (const content::AssetError& error) {
        std::cerr << "playtest: the game's assets in " << platform::DefaultAssetFolder().string()
                  << " are missing or damaged (" << error.what() << ")\n";
        return 1;
    }
    if (campaignMode->parsed()) {
        return RunMode(*driver, [&] {
            playtest::Campaign run(*driver, campaign);
            nlohmann::ordered_json summary = run.Run(std::cerr);
            // `Run` has to finish before `Failure` is read. The pair holds its own copy of the
            // failure, since `run` ends with the lambda.
            return std::pair(std::move(summary), run.Failure());
        });
    }
    if (monkeyMode->parsed()) {
        return RunMode(*driver, [&] {
            playtest::Monkey run(*driver, monkey);
            nlohmann::ordered_json summary = run.Run(std::cerr);
            return std::pair(std::move(summary), run.Failure());
        });
    }
    if (benchMode->parsed()) {
        return RunMode(*driver, [&] {
            playtest::Bench run(*driver, bench);
            nlohmann::ordered_json summary = run.Run(std::cerr);
            return std::pair(std::move(summary), run.Failure());
        });
    }
    playtest::CommandProtocol protocol(*driver);
    // Quitting is tested first, so that no further line is awaited after the command that ended
    // the game.
    for (std::string line; !driver->HasQuit() && std::getline(std::cin, line);) {
        // Flushed for each answer, since a program at the other end of a pipe may wait for it
        // before sending more.
        std::cout << protocol.Execute(line).dump() << '\n' << std::flush;
    }
    return 0;
}
