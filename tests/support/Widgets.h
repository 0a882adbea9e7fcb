#pragma once

#include <optional>
#include <string>
#include <string_view>

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include "platform/input/Input.h"
#include "playtest/Driver.h"

namespace test {

/// The shown widget `name` as the driver's `widgets` reports it (name, rect, pressable, text); none when not shown.
inline std::optional<nlohmann::ordered_json> FindWidget(const playtest::Driver& driver, std::string_view name) {
    for (const nlohmann::ordered_json& widget : driver.Widgets()) {
        if (widget["name"] == name) return widget;
    }
    return std::nullopt;
}

/// Whether the widget `name` is shown and can be pressed.
inline bool IsPressable(const playtest::Driver& driver, std::string_view name) {
    const std::optional<nlohmann::ordered_json> widget = FindWidget(driver, name);
    return widget && (*widget)["pressable"] == true;
}

/// Whether the widget `name` is shown, pressable or not.
inline bool IsShown(const playtest::Driver& driver, std::string_view name) {
    return FindWidget(driver, name).has_value();
}

/// The text that the shown widget `name` shows; empty when it is not shown.
inline std::string TextOf(const playtest::Driver& driver, std::string_view name) {
    const std::optional<nlohmann::ordered_json> widget = FindWidget(driver, name);
    return widget ? (*widget)["text"].get<std::string>() : std::string();
}

/// The finger of a test's tap, apart from the stick's, the look's and the bot's.
constexpr int kTapFinger = 3;

/// A finger's tap on the middle of the shown widget `name`, as a thumb presses a panel button: down for a frame, then
/// up and two frames more. A failure when it is not shown.
inline void Tap(playtest::Driver& driver, std::string_view name, int finger = kTapFinger) {
    const std::optional<nlohmann::ordered_json> widget = FindWidget(driver, name);
    if (!widget) {
        ADD_FAILURE() << name << " is not shown";
        return;
    }
    const nlohmann::ordered_json& rect = (*widget)["rect"];
    const platform::Vec2 middle{rect["x"].get<float>() + rect["width"].get<float>() / 2.f,
                                rect["y"].get<float>() + rect["height"].get<float>() / 2.f};
    driver.Touch(finger, platform::TouchPhase::Began, middle);
    driver.Step(1);
    driver.Touch(finger, platform::TouchPhase::Ended, middle);
    driver.Step(2);
}

}  // namespace test
