#pragma once

#include <algorithm>
#include <cmath>
#include <functional>
#include <optional>
#include <string>

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include "characters/Character.h"
#include "core/level/LevelManager.h"
#include "platform/input/Input.h"
#include "platform/math/Math.h"
#include "platform/navigation/NavMesh.h"
#include "platform/scene/GameObject.h"
#include "playtest/Driver.h"
#include "support/FirstRun.h"
#include "support/TempFolder.h"
#include "support/Widgets.h"

namespace test {

/// The whole game on a fresh data folder, brought into its first match through the screens, with the player moved
/// by the joystick and the look area as a thumb would.
class LevelPlay : public ::testing::Test {
protected:
    static constexpr int kPatienceFrames = 60 * 30;
    static constexpr int kStickFinger = 1;
    static constexpr int kLookFinger = 2;

    explicit LevelPlay(bool drawsPicture = false) : driver({.dataFolder = data.Path(), .drawsPicture = drawsPicture}) {}

    /// Steps until `reached` holds; fails after the patience.
    bool StepUntil(const std::string& what, const std::function<bool()>& reached, int patience = kPatienceFrames) {
        for (int frame = 0; frame < patience; ++frame) {
            if (reached()) return true;
            driver.Step(1);
        }
        ADD_FAILURE() << "never " << what << "; last state " << driver.State().dump();
        return false;
    }

    bool IsPressable(std::string_view name) const { return test::IsPressable(driver, name); }

    /// From the lobby into the running match, played as `role` when one is given instead of the level's own.
    void EnterMatch(std::optional<game::Role> role = std::nullopt) {
        ASSERT_TRUE(test::StepToLobby(driver));
        if (role) {
            game::LevelManager::Instance()->isForcePlayerRole = true;
            game::LevelManager::Instance()->playerRole = *role;
        }
        driver.Press("UiMainLobby/btnHide");
        ASSERT_TRUE(StepUntil("in the match", [&] {
            if (IsPressable("PopupChooseRole/btNoThanks")) driver.Press("PopupChooseRole/btNoThanks");
            const auto state = driver.State();
            return state["gameState"] == "IN_GAME" && state["loading"] == false;
        }));
    }

    static game::Character* Player() {
        const game::LevelManager* level = game::LevelManager::Instance();
        return level ? level->Player() : nullptr;
    }

    /// Degrees about the vertical from the player's heading to `target`, in (-180, 180].
    static float TurnTo(const platform::Vec3& target) {
        const game::Character& player = *Player();
        const platform::Vec3 forward = player.Node().Forward();
        const platform::Vec3 to = target - player.Node().Position();
        const float heading = std::atan2(forward.x, forward.z);
        float turn = glm::degrees(std::atan2(to.x, to.z) - heading);
        while (turn > 180.f) turn -= 360.f;
        while (turn <= -180.f) turn += 360.f;
        return turn;
    }

    /// Turns the view by dragging the look area `pixels` across.
    void Drag(float pixels) {
        const platform::Vec2 centre{driver.Options().screenSize.x * 0.75f, driver.Options().screenSize.y * 0.5f};
        driver.Touch(kLookFinger, platform::TouchPhase::Began, centre);
        driver.Step(1);
        for (int i = 1; i <= 4; ++i) {
            driver.Touch(kLookFinger, platform::TouchPhase::Moved,
                         centre + platform::Vec2(pixels * float(i) / 4.f, 0.f));
            driver.Step(1);
        }
        driver.Touch(kLookFinger, platform::TouchPhase::Ended, centre + platform::Vec2(pixels, 0.f));
        driver.Step(15);
    }

    /// Drags the look area until the player faces `target` within `tolerance` degrees.
    bool Face(const platform::Vec3& target, float tolerance = 10.f) {
        // The view eases towards where the look input points, so each drag is given time to settle.
        driver.Step(30);
        for (int tries = 0; tries < 20 && std::abs(TurnTo(target)) > tolerance; ++tries) {
            // About four degrees a pixel; a little short of it, so that the turns close in.
            Drag(std::clamp(TurnTo(target), -60.f, 60.f) * 0.18f);
        }
        return std::abs(TurnTo(target)) <= tolerance;
    }

    /// Walks the player along the walkable mesh to `target` with the joystick alone, pushed the way the next corner
    /// lies from the body's heading, until `arrived` holds.
    bool WalkTo(const platform::Vec3& target, const std::function<bool()>& arrived, int patience = 60 * 30) {
        constexpr float kReach = 80.f;  // pixels of stick deflection
        const platform::Vec2 stick{driver.Options().screenSize.x * 0.2f, driver.Options().screenSize.y * 0.7f};
        driver.Touch(kStickFinger, platform::TouchPhase::Began, stick);
        driver.Step(1);
        bool reached = false;
        for (int frame = 0; frame < patience && !reached; ++frame) {
            const game::Character* player = Player();
            if (!player || !player->IsAlive()) break;
            platform::NavMeshPath path;
            platform::Vec3 next = target;
            if (platform::NavMesh::CalculatePath(player->Node().Position(), target, path) && path.corners.size() > 1) {
                next = path.corners[1];
            }
            platform::Vec3 to = next - player->Node().Position();
            to.y = 0.f;
            const float right = glm::dot(to, player->Node().Right());
            const float ahead = glm::dot(to, player->Node().Forward());
            const float length = std::max(std::hypot(right, ahead), 1e-3f);
            // Screen y grows downwards: up on the stick is ahead.
            driver.Touch(kStickFinger, platform::TouchPhase::Moved,
                         stick + platform::Vec2(right, -ahead) * (kReach / length));
            driver.Step(1);
            reached = arrived();
        }
        driver.Touch(kStickFinger, platform::TouchPhase::Ended, stick);
        driver.Step(1);
        return reached;
    }

    TempFolder data;
    playtest::Driver driver;
};

}  // namespace test
