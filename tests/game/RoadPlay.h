#pragma once

#include <algorithm>
#include <cmath>
#include <functional>
#include <map>
#include <numbers>
#include <string>
#include <string_view>

#include <gmock/gmock.h>
#include <nlohmann/json.hpp>

#include "platform/input/Input.h"
#include "playtest/CommandProtocol.h"
#include "playtest/Driver.h"
#include "support/Hunt.h"
#include "support/Widgets.h"

namespace test {

/// Plays the game through a driver as a person would: waits for screens, taps what is shown, and walks and looks with
/// the joystick and the look area as `Hunt` does, coming up on a killer from behind.
class RoadPlay {
public:
    using Json = nlohmann::ordered_json;

    /// Frames that any one step of the road may take: the loading of a level, a camera move, a reveal or a countdown.
    static constexpr int kPatienceFrames = 60 * 20;

    explicit RoadPlay(playtest::Driver& driver) : driver(&driver) {}

    /// Steps frame by frame until `reached` holds for the state, and answers that state; fails after the patience.
    /// The consent that a first run asks for is agreed to on the way.
    Json StepUntil(const std::string& what, const std::function<bool(const Json&)>& reached) {
        for (int frame = 0; frame < kPatienceFrames; ++frame) {
            if (IsPressable("PopupGDPR/agree")) driver->Press("PopupGDPR/agree");
            driver->Step(1);
            const Json state = driver->State();
            if (reached(state)) return state;
        }
        ADD_FAILURE() << "never " << what << "; last state " << driver->State().dump();
        return driver->State();
    }

    Json StepUntilState(std::string_view gameState) {
        return StepUntil("in " + std::string(gameState), [gameState](const Json& state) {
            return state["gameState"] == gameState && state["loading"] == false;
        });
    }

    std::string TextOf(std::string_view name) const { return test::TextOf(*driver, name); }
    bool IsPressable(std::string_view name) const { return test::IsPressable(*driver, name); }

    void PressWhenPressable(const std::string& name) {
        StepUntil(name + " pressable", [&](const Json&) { return IsPressable(name); });
        driver->Press(name);
    }

    void Run(const std::string& line) {
        const Json answer = playtest::CommandProtocol(*driver).Execute(line);
        ASSERT_EQ(answer["ok"], true) << line << ": " << answer.dump();
    }

    /// From the lobby of the loaded level into its play; answers the first state of play.
    Json EnterMatch() {
        StepUntilState("LOBBY");
        PressWhenPressable("UiMainLobby/btnHide");
        StepUntil("past the lobby", [](const Json& state) { return state["gameState"] != "LOBBY"; });
        if (driver->State()["gameState"] == "CHOOSE_ROLE") PressWhenPressable("PopupChooseRole/btNoThanks");
        return StepUntilState("IN_GAME");
    }

    /// Turns the view by a drag on the look area; positive degrees turn the way a drag to the right does.
    void Turn(double degrees) { test::Hunt::Turn(*driver, degrees); }

    /// Holds the stick ahead and steers for the nearest living enemy of the player, coming up on it from behind the
    /// way it walks, until the match is decided or `frames` have passed; answers the last state.
    Json Hunt(int frames) {
        driver->Touch(1, platform::TouchPhase::Began, test::Hunt::kStick);
        driver->Step(1);
        driver->Touch(1, platform::TouchPhase::Moved, test::Hunt::kStickAhead);
        Json state = driver->State();
        Json previous = state["characters"][0]["position"];
        int stuck = 0;
        for (int frame = 0; frame < frames; frame += test::Hunt::kSteerFrames) {
            driver->Step(test::Hunt::kSteerFrames);
            state = driver->State();
            if (state["result"] != "NotDecided") break;
            const Json& me = state["characters"][0];
            const auto at = Xz(me["position"]);
            const Json* target = nullptr;
            double nearest = 0.0;
            size_t targetIndex = 0;
            for (size_t i = 1; i < state["characters"].size(); ++i) {
                const Json& body = state["characters"][i];
                if (body["human"] == me["human"] || body["alive"] == false) continue;
                const auto there = Xz(body["position"]);
                const double distance = std::hypot(there.first - at.first, there.second - at.second);
                if (!target || distance < nearest) target = &body, nearest = distance, targetIndex = i;
            }
            if (!target) break;
            auto goal = Xz((*target)["position"]);
            const auto seen = lastSeen.contains(targetIndex) ? lastSeen[targetIndex] : goal;
            lastSeen[targetIndex] = goal;
            const double walkX = goal.first - seen.first;
            const double walkZ = goal.second - seen.second;
            const double walked = std::hypot(walkX, walkZ);
            // A killer strikes ahead of itself: the way in is from behind, and the last step straight at it.
            if (walked > kLeastWalk && nearest > kStrikeDistance) {
                goal = {goal.first - walkX / walked * kBehindDistance, goal.second - walkZ / walked * kBehindDistance};
            }
            const auto before = Xz(previous);
            const double dx = at.first - before.first;
            const double dz = at.second - before.second;
            if (std::hypot(dx, dz) < test::Hunt::kStuckDistance) {
                Turn((stuck++ / 3) % 2 == 0 ? test::Hunt::kUnstuckTurn : -test::Hunt::kUnstuckTurn);
            } else {
                stuck = 0;
                double turn =
                    (std::atan2(-(goal.first - at.first), -(goal.second - at.second)) - std::atan2(-dx, -dz)) * 180.0 /
                    std::numbers::pi;
                turn = std::remainder(turn, 360.0);
                if (std::abs(turn) > test::Hunt::kLeastTurn)
                    Turn(std::clamp(turn, -test::Hunt::kMostTurn, test::Hunt::kMostTurn));
            }
            previous = driver->State()["characters"][0]["position"];
        }
        driver->Touch(1, platform::TouchPhase::Ended, test::Hunt::kStickAhead);
        driver->Step(1);
        return driver->State();
    }

private:
    /// World units: a target that moved less between two looks stands still; the approach from behind ends this near
    /// and keeps this far back until then.
    static constexpr double kLeastWalk = 0.2;
    static constexpr double kStrikeDistance = 4.0;
    static constexpr double kBehindDistance = 5.0;

    static std::pair<double, double> Xz(const Json& position) {
        return {position[0].get<double>(), position[2].get<double>()};
    }

    playtest::Driver* driver;
    std::map<size_t, std::pair<double, double>> lastSeen;
};

}  // namespace test
