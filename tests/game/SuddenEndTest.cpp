#include <array>
#include <chrono>
#include <csignal>
#include <cstdio>
#include <set>
#include <string>
#include <thread>

#include <fmt/format.h>
#include <gmock/gmock.h>
#include <nlohmann/json.hpp>
#include <sys/wait.h>
#include <unistd.h>

#include "playtest/Driver.h"
#include "support/FirstRun.h"
#include "support/Shell.h"
#include "support/TempFolder.h"

namespace test {
namespace {

using nlohmann::ordered_json;

constexpr std::array<const char*, 4> kShopTabs{"HAT", "SKIN", "PET", "SKILL"};
/// More than any shop tab holds.
constexpr int kMostItemsOfAKind = 40;
/// Coins enough for every purchase of the test.
constexpr int kPurse = 100000;
/// How long after the purchase's tap is sent the game is killed: before the tap arrives, during its frames, and well
/// after them.
constexpr std::array<std::chrono::microseconds, 7> kKillDelays{
    std::chrono::microseconds(0),      std::chrono::microseconds(300),   std::chrono::microseconds(1000),
    std::chrono::microseconds(3000),   std::chrono::microseconds(10000), std::chrono::microseconds(50000),
    std::chrono::microseconds(1000000)};

/// The playtest program in a process of its own, spoken to over its standard input and output, so that it can be
/// killed as a device kills a game.
class GameProcess {
public:
    /// `extra` are further arguments of the program.
    explicit GameProcess(const std::filesystem::path& data, const char* extra = nullptr) {
        int toGame[2];
        int fromGame[2];
        if (pipe(toGame) != 0 || pipe(fromGame) != 0) throw std::runtime_error("no pipes");
        const std::string program = (Program().parent_path() / "playtest").string();
        const std::string folder = data.string();
        child = fork();
        if (child == 0) {
            dup2(toGame[0], STDIN_FILENO);
            dup2(fromGame[1], STDOUT_FILENO);
            for (int end : {toGame[0], toGame[1], fromGame[0], fromGame[1]}) close(end);
            execl(program.c_str(), program.c_str(), "--data", folder.c_str(), extra, static_cast<char*>(nullptr));
            _exit(127);
        }
        close(toGame[0]);
        close(fromGame[1]);
        input = fdopen(toGame[1], "w");
        output = fdopen(fromGame[0], "r");
    }
    ~GameProcess() {
        Kill();
        fclose(input);
        fclose(output);
    }

    /// Sends a command without waiting for its answer.
    void Send(const std::string& line) {
        fputs((line + "\n").c_str(), input);
        fflush(input);
    }
    ordered_json Ask(const std::string& line) {
        Send(line);
        std::string answer;
        for (int c = fgetc(output); c != EOF && c != '\n'; c = fgetc(output)) answer += char(c);
        return answer.empty() ? ordered_json() : ordered_json::parse(answer);
    }
    bool IsPressable(const std::string& name) {
        const ordered_json answer = Ask("widgets");
        for (const ordered_json& widget : answer["widgets"]) {
            if (widget["name"] == name && widget["pressable"] == true) return true;
        }
        return false;
    }
    /// Steps until `name` can be pressed; false if it never can.
    bool StepUntilPressable(const std::string& name) {
        for (int frame = 0; frame < 60 * 60; frame += 5) {
            if (IsPressable(name)) return true;
            Ask("step 5");
        }
        return false;
    }
    void Kill() {
        if (child <= 0) return;
        kill(child, SIGKILL);
        waitpid(child, nullptr, 0);
        child = 0;
    }
    /// Sends `signal` and waits up to `patience` for the program to end; answers the signal that ended it, or 0.
    int EndWith(int signal, std::chrono::seconds patience) {
        kill(child, signal);
        const auto deadline = std::chrono::steady_clock::now() + patience;
        int status = 0;
        while (waitpid(child, &status, WNOHANG) == 0) {
            if (std::chrono::steady_clock::now() > deadline) return 0;
            std::this_thread::sleep_for(std::chrono::milliseconds(20));
        }
        child = 0;
        return WIFSIGNALED(status) ? WTERMSIG(status) : 0;
    }

private:
    pid_t child = 0;
    FILE* input = nullptr;
    FILE* output = nullptr;
};

/// The stored keys of the shop's items that the player owns.
std::set<std::string> Owned(const playtest::Driver& driver) {
    std::set<std::string> owned;
    for (const char* kind : kShopTabs) {
        for (int id = 0; id < kMostItemsOfAKind; ++id) {
            const std::string key = fmt::format("DataTypeSkin{}{}", kind, id);
            if (driver.Preference(key) == 1) owned.insert(key);
        }
    }
    return owned;
}

/// A purchase for coins that the shop offers: the tab that shows it, its button and its price.
struct Offer {
    std::string tab;
    std::string button;
    int price = 0;
};

/// The first purchase for coins on the first tab that has one, found by opening the shop from the lobby.
std::optional<Offer> FirstOffer(playtest::Driver& driver) {
    driver.Press("UiMainLobby/btnSkin");
    driver.Step(30);
    for (size_t tab = 0; tab < kShopTabs.size(); ++tab) {
        const std::string tabButton = fmt::format("ShopCharacter/listTabsTop/{}/btnTab", tab);
        driver.Press(tabButton);
        driver.Step(10);
        for (const ordered_json& widget : driver.Widgets()) {
            const std::string& name = widget["name"].get_ref<const std::string&>();
            if (widget["pressable"] == true && name.ends_with("/btnCoin"))
                return Offer{tabButton, name, std::stoi(widget["text"].get<std::string>())};
        }
    }
    return std::nullopt;
}

// The game killed at moments around a purchase for coins: each next start reaches the lobby, and the purchase is
// whole (the coins gone and the item owned) or not made at all, never half.
TEST(SuddenEndTest, AStopSignalEndsTheProgramThatDraws) {
    // The video library would turn the signal into a quit event that only the windowed game looks for.
    for (int signal : {SIGTERM, SIGINT}) {
        TempFolder data;
        GameProcess game(data.Path(), "--picture");
        ASSERT_TRUE(game.Ask("step 5").is_object());
        EXPECT_EQ(game.EndWith(signal, std::chrono::seconds(20)), signal);
    }
}

TEST(SuddenEndTest, AKillAroundAPurchaseLeavesItWholeOrUnmade) {
    TempFolder data;
    {
        playtest::Driver driver({.dataFolder = data.Path()});
        ASSERT_TRUE(StepToLobby(driver));
        driver.SetPreference("GOLD", kPurse);
        driver.Step(1);
    }
    int whole = 0;
    for (const std::chrono::microseconds delay : kKillDelays) {
        SCOPED_TRACE(fmt::format("killed {} us after the tap", delay.count()));
        int gold = 0;
        std::set<std::string> owned;
        std::optional<Offer> offer;
        {
            playtest::Driver driver({.dataFolder = data.Path()});
            ASSERT_TRUE(StepToLobby(driver));
            gold = driver.Preference("GOLD").get<int>();
            owned = Owned(driver);
            offer = FirstOffer(driver);
            ASSERT_TRUE(offer);
        }
        {
            GameProcess game(data.Path());
            ASSERT_TRUE(game.StepUntilPressable("UiMainLobby/btnSkin"));
            game.Ask("press UiMainLobby/btnSkin");
            game.Ask("step 30");
            game.Ask("press " + offer->tab);
            ASSERT_TRUE(game.StepUntilPressable(offer->button));
            game.Send("press " + offer->button);
            game.Send("step 600");
            std::this_thread::sleep_for(delay);
        }

        playtest::Driver driver({.dataFolder = data.Path()});
        ASSERT_TRUE(StepToLobby(driver)) << "the next start never reached the lobby";
        EXPECT_EQ(driver.State()["errors"], 0);
        const int spent = gold - driver.Preference("GOLD").get<int>();
        std::set<std::string> gained;
        for (const std::string& key : Owned(driver)) {
            if (!owned.contains(key)) gained.insert(key);
        }
        if (spent == 0 && gained.empty()) continue;
        EXPECT_EQ(spent, offer->price);
        EXPECT_EQ(gained.size(), 1u);
        ++whole;
    }
    // The kills that came well after the tap found the purchase made.
    EXPECT_GT(whole, 0);
}

}  // namespace
}  // namespace test
