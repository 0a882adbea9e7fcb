/*
 * Drives a whole run of matches from one loop, which steps the game a few frames, takes a snapshot
 * of its state and decides from that what happened. Errors and broken invariants end the run
 * first; then a match is opened, closed or dropped, and only with no match open is a screen
 * tapped. The helpers above the loop read the snapshot's JSON and keep nothing themselves.
 * Finished matches gather in a JSON array, which the level table sums up at the end.
 */
#include "playtest/Campaign.h"

#include <algorithm>
#include <cmath>
#include <map>
#include <ostream>
#include <vector>

#include <fmt/format.h>

#include "playtest/Driver.h"
#include "playtest/Invariants.h"
#include "playtest/ScreenWalker.h"
#include "playtest/Spread.h"

namespace playtest {

namespace {

/// Frames between two looks at the game: often enough for a tap to follow its screen at a person's pace.
constexpr int kLookFrames = 5;
/// The summary tells a match's length to a millisecond.
constexpr double kPerSecond = 1000.0;

/// The player's body in `state`; null when there is none.
const nlohmann::ordered_json* PlayerBody(const nlohmann::ordered_json& state) {
    // The key must be there, since a const lookup in this JSON type cannot add a missing one. The
    // pointer returned leads into `state` and lives no longer than it.
    for (const nlohmann::ordered_json& body : state["characters"]) {
        if (body["player"] == true) return &body;
    }
    return nullptr;
}

/// The living cast of `state` as "; living: Role (x, y, z), ..." (the player marked), so that a stuck match shows
/// who is left and where; empty outside a level.
std::string LivingCast(const nlohmann::ordered_json& state) {
    std::string living;
    for (const nlohmann::ordered_json& body : state["characters"]) {
        if (body["alive"] != true) continue;
        const nlohmann::ordered_json& at = body["position"];
        living += fmt::format("{}{}{} ({:.1f}, {:.1f}, {:.1f})", living.empty() ? "; living: " : ", ",
                              body["role"].get<std::string>(), body["player"] == true ? " (player)" : "",
                              at[0].get<double>(), at[1].get<double>(), at[2].get<double>());
    }
    return living;
}

/// World units on the ground from the player to the nearest living enemy in `state`; null when there is none.
nlohmann::ordered_json NearestEnemy(const nlohmann::ordered_json& state) {
    const nlohmann::ordered_json* player = PlayerBody(state);
    if (!player) return nullptr;
    const nlohmann::ordered_json& at = (*player)["position"];
    double nearest = -1.0;
    for (const nlohmann::ordered_json& body : state["characters"]) {
        // Sides are told apart by the `human` flag alone, which also skips the player, whose flag
        // equals itself.
        if (body["alive"] != true || body["human"] == (*player)["human"]) continue;
        const nlohmann::ordered_json& there = body["position"];
        // Elements 0 and 2 are the ground axes, and height is left out: from (0, 1, 0) to (3, 5,
        // 4) is 5 units.
        const double distance =
            std::hypot(there[0].get<double>() - at[0].get<double>(), there[2].get<double>() - at[2].get<double>());
        if (nearest < 0.0 || distance < nearest) nearest = distance;
    }
    // Rounded to a tenth: 7.26 becomes 72.6, then 73, then 7.3. A negative value means that no
    // enemy was met, as no distance is below zero.
    return nearest < 0.0 ? nlohmann::ordered_json(nullptr) : nlohmann::ordered_json(std::round(nearest * 10.0) / 10.0);
}

/// The living bodies of `state`.
int LivingCount(const nlohmann::ordered_json& state) {
    return int(std::ranges::count_if(state["characters"], [](const auto& body) { return body["alive"] == true; }));
}

/// How a decided match ended: "playerDied", "enemiesDead" (the other side is gone) or "other" (the quest, a fall).
std::string Ending(const nlohmann::ordered_json& state) {
    const nlohmann::ordered_json* player = PlayerBody(state);
    // The player comes first: when both sides are dead the match counts as "playerDied", and
    // without a player NearestEnemy answers null, which would read as "enemiesDead".
    if (!player || (*player)["alive"] != true) return "playerDied";
    const nlohmann::ordered_json enemy = NearestEnemy(state);
    return enemy.is_null() ? "enemiesDead" : "other";
}

/// Seconds of play from one frame to a later one, to a millisecond.
double SecondsSince(int64_t start, int64_t end) {
    // With frames of 1/60 s, 100 frames are 1.6666... s, which is 1666.67 ms, rounded to 1667 and
    // told as 1.667.
    return std::round(double(end - start) * Driver::kFrameSeconds * kPerSecond) / kPerSecond;
}

}  // namespace

// Failures leave the loop by `break`, not by `return`, so that the bot is switched off and the
// matches played so far are still answered.
nlohmann::ordered_json Campaign::Run(std::ostream& progress) {
    failure.reset();
    ScreenWalker walker(*driver);
    driver->SetBot(true);
    int won = 0;
    int lost = 0;
    nlohmann::ordered_json matches = nlohmann::ordered_json::array();
    nlohmann::ordered_json errors = 0;
    std::optional<Match> match;
    // The frame of the last tap, match start or match end, against which being stuck is measured.
    int64_t lastChange = driver->Frame();
    int taps = 0;
    // Only wins count toward the goal, so losses lengthen the run without a limit of their own.
    // With `levels` at 0 the game is not stepped at all.
    while (won < options.levels) {
        driver->Step(kLookFrames);
        const nlohmann::ordered_json state = driver->State();
        errors = state["errors"];
        if (errors != 0) {
            failure = fmt::format("the game caught {} exceptions", errors.dump());
            break;
        }
        if (std::optional<std::string> broken = Invariants::Broken(state)) {
            failure = *broken;
            break;
        }
        const bool inPlay = state["gameState"] == "IN_GAME" && state["loading"] == false;
        const bool isDecided = state["result"].is_string() && state["result"] != "NotDecided";
        // A death shows as fewer living bodies than at the start: 5 after 6 sets the frame, once.
        // This comes before the result is looked at, so that a death that decides the match is
        // still noted. The frame is that of the look, which can be a few frames after the death.
        if (match && match->firstDeathFrame < 0 && LivingCount(state) < match->living) {
            match->firstDeathFrame = driver->Frame();
        }
        // The result must still be open: a match just written down may stay on show with its
        // result, and would otherwise be opened a second time.
        if (!match && inPlay && !isDecided) {
            const nlohmann::ordered_json* body = PlayerBody(state);
            // The values follow the order of the fields in `Match`; `firstDeathFrame` is left out
            // and keeps its -1, for nobody dead yet.
            match = Match{driver->LevelSceneName(),
                          body ? (*body)["role"].get<std::string>() : std::string(),
                          body && (*body)["human"] == true ? "human" : "killer",
                          state["gold"].is_number() ? state["gold"].get<int64_t>() : 0,
                          driver->Frame(),
                          NearestEnemy(state),
                          LivingCount(state)};
            lastChange = driver->Frame();
            taps = 0;
            // The match is not in the list yet, hence the 1 added. At its end it is, so the first
            // match gives "001-start" and then "001-win" or "001-lose".
            Shoot(fmt::format("{:03}-start", matches.size() + 1));
        } else if (match && isDecided) {
            const double seconds = SecondsSince(match->startFrame, driver->Frame());
            const bool isWin = state["result"] == "Win";
            // Any decided result other than "Win" counts as lost.
            ++(isWin ? won : lost);
            matches.push_back(
                {{"scene", match->scene},
                 {"role", match->role},
                 {"side", match->side},
                 {"result", state["result"]},
                 {"seconds", seconds},
                 {"gold", match->gold},
                 {"ending", Ending(state)},
                 {"enemyDistance", match->enemyDistance},
                 {"firstDeathSeconds", match->firstDeathFrame < 0 ? nlohmann::ordered_json(nullptr)
                                                                  : nlohmann::ordered_json(SecondsSince(
                                                                        match->startFrame, match->firstDeathFrame))}});
            progress << fmt::format("match {}: {} as {}, {} in {:.1f} s; {} of {} won\n", matches.size(), match->scene,
                                    match->role, state["result"].get<std::string>(), seconds, won, options.levels)
                     << std::flush;
            Shoot(fmt::format("{:03}-{}", matches.size(), isWin ? "win" : "lose"));
            match.reset();
            lastChange = driver->Frame();
        } else if (match && !inPlay) {
            // Left undecided, as when the level is started again from the pause screen.
            match.reset();
        }
        // Asked after the branches above, so a match closed in this pass has its screens tapped at
        // once, while one just opened is left to the bot.
        if (!match) {
            if (std::optional<std::string> tapped = walker.TapNext(kLookFrames)) {
                lastChange = driver->Frame();
                // Only taps that were made count, and the limit itself is still allowed: with 100,
                // the 101st tap since a match began fails the run.
                if (++taps > options.stuckTaps) {
                    failure =
                        fmt::format("stuck going round the screens: {} taps since a match, the last {}", taps, *tapped);
                    break;
                }
            }
        }
        // Nothing moves `lastChange` during a match, so this also caps a match's length: at the
        // default, 60 * 240 = 14400 frames.
        if (driver->Frame() - lastChange > options.stuckFrames) {
            failure = fmt::format("stuck for {} frames in {}{}; pressable: {}{}", options.stuckFrames,
                                  state["gameState"].dump(), match ? " in a match of " + match->scene : "",
                                  ScreenWalker::PressableNames(driver->Widgets()), LivingCast(state));
            Shoot(fmt::format("{:03}-stuck", matches.size() + 1));
            break;
        }
    }
    driver->SetBot(false);
    return {{"won", won}, {"lost", lost}, {"errors", errors}, {"matches", matches}, {"levels", LevelTable(matches)}};
}

nlohmann::ordered_json Campaign::LevelTable(const nlohmann::ordered_json& matches) {
    struct Tally {
        int won = 0;
        std::vector<double> seconds;
    };
    // Scenes in the order they were first played, each with its sides.
    std::vector<std::pair<std::string, std::map<std::string, Tally>>> scenes;
    for (const nlohmann::ordered_json& match : matches) {
        const std::string scene = match["scene"];
        // A search through a list keeps the order of play, which a map keyed by scene would lose.
        // The sides within a scene are sorted by name, "human" before "killer".
        auto it = std::find_if(scenes.begin(), scenes.end(), [&](const auto& entry) { return entry.first == scene; });
        if (it == scenes.end()) it = scenes.insert(scenes.end(), {scene, {}});
        // A side met for the first time gets an empty tally here, and a time is added right below,
        // so no tally reaches the median without one.
        Tally& tally = it->second[match["side"].get<std::string>()];
        tally.won += match["result"] == "Win" ? 1 : 0;
        tally.seconds.push_back(match["seconds"]);
    }
    nlohmann::ordered_json table = nlohmann::ordered_json::object();
    for (const auto& [scene, sides] : scenes) {
        for (const auto& [side, tally] : sides) {
            // Indexing creates the scene's and the side's objects on first use, and the ordered
            // JSON keeps them in that order.
            table[scene][side] = {{"played", tally.seconds.size()},
                                  {"won", tally.won},
                                  {"medianSeconds", Spread::Of(tally.seconds).median}};
        }
    }
    return table;
}

void Campaign::Shoot(const std::string& what) const {
    // With no folder set, the driver is not asked for pictures, so a run without them also works
    // on a driver that does not draw.
    if (options.shotFolder.empty()) return;
    driver->Shot(options.shotFolder / (what + ".png"));
}

}  // namespace playtest
