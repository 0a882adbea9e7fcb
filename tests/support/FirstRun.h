#pragma once

#include <string_view>

#include <nlohmann/json.hpp>

#include "playtest/Driver.h"
#include "support/Widgets.h"

namespace test {

/// Steps the game on until the lobby's play button can be pressed, agreeing to the consent that a first run asks
/// for on the way; answers whether the button came within `patienceFrames`.
inline bool StepToLobby(playtest::Driver& driver, int patienceFrames = 3600) {
    for (int frame = 0; frame < patienceFrames; ++frame) {
        if (IsPressable(driver, "UiMainLobby/btnHide")) return true;
        if (IsPressable(driver, "PopupGDPR/agree")) driver.Press("PopupGDPR/agree");
        driver.Step(1);
    }
    return false;
}

}  // namespace test
