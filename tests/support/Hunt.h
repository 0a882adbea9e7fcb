#pragma once

#include <algorithm>
#include <cmath>
#include <numbers>
#include <string>
#include <string_view>

#include <nlohmann/json.hpp>

#include "characters/Character.h"
#include "characters/Role.h"
#include "characters/look/SkinChanger.h"
#include "core/level/EnumUti.h"
#include "core/level/LevelManager.h"
#include "playtest/Driver.h"

namespace test {

/// Whether a killer of that role throws or spits at its victims from afar.
inline bool IsRanged(std::string_view role) {
    return role == "Thrower" || role.starts_with("RangedZombie");
}

/// The killer that a player who wants to meet one heads for, from the driver's `state`: the first living killer that
/// strikes from close by, or else the first living killer at all (a thrower next to its victim barely hurts it);
/// null when no killer lives.
inline const nlohmann::ordered_json* KillerToMeet(const nlohmann::ordered_json& state) {
    const auto isRanged = [](const nlohmann::ordered_json& body) { return IsRanged(body["role"].get<std::string>()); };
    const nlohmann::ordered_json* target = nullptr;
    for (const nlohmann::ordered_json& body : state["characters"]) {
        if (body["human"] == true || body["alive"] == false) continue;
        if (!target || (isRanged(*target) && !isRanged(body))) target = &body;
    }
    return target;
}

/// A player's walk at the killers by touch alone: the stick held ahead, the view turned by drags on the look area.
struct Hunt {
    /// Screen points of the joystick's rest and of its push straight ahead, and of the look drag, with the degrees of
    /// turn that one pixel of drag gives, measured by play at 1280x720.
    static constexpr platform::Vec2 kStick{220.f, 525.f};
    static constexpr platform::Vec2 kStickAhead{220.f, 445.f};
    static constexpr platform::Vec2 kLook{900.f, 300.f};
    static constexpr double kDegreesPerPixel = 0.29;
    /// Pixels of one drag move, and of the drag down that tilts the view from level to the ground and past it.
    static constexpr int kDragStep = 20;
    static constexpr int kGroundDrag = 400;
    /// Frames between two steering looks, the least degrees worth a turn, and the most in one; the least world units
    /// walked between two looks that is not being stuck, and the turn that gets the player unstuck.
    static constexpr int kSteerFrames = 10;
    static constexpr double kLeastTurn = 8.0;
    static constexpr double kMostTurn = 60.0;
    static constexpr double kStuckDistance = 0.3;
    static constexpr double kUnstuckTurn = 90.0;

    /// Turns the view by a drag on the look area; positive degrees turn the way a drag to the right does.
    static void Turn(playtest::Driver& driver, double degrees) {
        const int pixels = int(std::lround(degrees / kDegreesPerPixel));
        driver.Touch(2, platform::TouchPhase::Began, kLook);
        driver.Step(1);
        const int moves = std::max(1, std::abs(pixels) / kDragStep);
        for (int move = 1; move <= moves; ++move) {
            driver.Touch(2, platform::TouchPhase::Moved, {kLook.x + float(pixels * move / moves), kLook.y});
            driver.Step(1);
        }
        driver.Touch(2, platform::TouchPhase::Ended, {kLook.x + float(pixels), kLook.y});
        driver.Step(1);
    }

    /// Tilts the view down to the player's feet by a drag down the look area. A gun fires at what the middle of the
    /// view meets, so a gunner who looks at the ground meets the killers without shooting them.
    static void LookAtTheGround(playtest::Driver& driver) {
        driver.Touch(2, platform::TouchPhase::Began, kLook);
        driver.Step(1);
        for (int pixels = kDragStep; pixels <= kGroundDrag; pixels += kDragStep) {
            driver.Touch(2, platform::TouchPhase::Moved, {kLook.x, kLook.y + float(pixels)});
            driver.Step(1);
        }
        driver.Touch(2, platform::TouchPhase::Ended, {kLook.x, kLook.y + float(kGroundDrag)});
        driver.Step(1);
    }

    /// The player's own side holds its fire, so that the killers live to meet the player, and when only killers that
    /// throw live, one of the humans turns into one that strikes by touch. The player looks at the
    /// ground, then holds the stick ahead and steers toward `KillerToMeet` for at most `frames` frames, until the match
    /// is decided or no killer lives; turns aside when the walk is stuck. Answers the state after the stick is let go.
    static nlohmann::ordered_json UntilDecided(playtest::Driver& driver, int frames) {
        using nlohmann::ordered_json;
        game::Character* turned = nullptr;
        bool isStrikerAlive = false;
        for (const auto& body : game::LevelManager::Instance()->Characters()) {
            if (!body || body->IsPlayer() || !body->IsAlive()) continue;
            if (game::EnumUti::IsHuman(body->GetRole())) {
                body->SetCanKill(false);
                turned = body.Get();
            } else {
                isStrikerAlive = isStrikerAlive || !IsRanged(game::ToString(body->GetRole()));
            }
        }
        // A killer that throws barely hurts a victim next to it: when no other lives, one of the humans turns into a
        // killer that strikes by touch, as the killers' victims do.
        if (!isStrikerAlive && turned) {
            if (game::SkinChanger* skin = turned->GetSkinChanger()) skin->ChangeWeapon(game::Role::ZombieE);
            turned->SetRole(game::Role::ZombieE);
        }
        LookAtTheGround(driver);
        driver.Touch(1, platform::TouchPhase::Began, kStick);
        driver.Step(1);
        driver.Touch(1, platform::TouchPhase::Moved, kStickAhead);
        ordered_json previous = driver.State()["characters"][0]["position"];
        int stuck = 0;
        for (int frame = 0; frame < frames; frame += kSteerFrames) {
            driver.Step(kSteerFrames);
            const ordered_json state = driver.State();
            if (state["result"] != "NotDecided") break;
            const ordered_json& at = state["characters"][0]["position"];
            const ordered_json* target = KillerToMeet(state);
            if (!target) break;
            const double dx = at[0].get<double>() - previous[0].get<double>();
            const double dz = at[2].get<double>() - previous[2].get<double>();
            if (std::hypot(dx, dz) < kStuckDistance) {
                // Three tries one way, then three the other.
                Turn(driver, (stuck++ / 3) % 2 == 0 ? kUnstuckTurn : -kUnstuckTurn);
            } else {
                stuck = 0;
                const double wantX = (*target)["position"][0].get<double>() - at[0].get<double>();
                const double wantZ = (*target)["position"][2].get<double>() - at[2].get<double>();
                const double degrees = std::remainder(
                    (std::atan2(-wantX, -wantZ) - std::atan2(-dx, -dz)) * 180.0 / std::numbers::pi, 360.0);
                if (std::abs(degrees) > kLeastTurn) Turn(driver, std::clamp(degrees, -kMostTurn, kMostTurn));
            }
            previous = driver.State()["characters"][0]["position"];
        }
        driver.Touch(1, platform::TouchPhase::Ended, kStickAhead);
        driver.Step(1);
        return driver.State();
    }
};

}  // namespace test
