#pragma once

#include <optional>
#include <string>
#include <string_view>

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include "playtest/Driver.h"

namespace test {

/// The topmost shown widget `name` as the driver's `widgets` reports it (name, rect, pressable, text); none when not
/// shown.
inline std::optional<nlohmann::ordered_json> FindWidget(const playtest::Driver& driver, std::string_view name) {
    return driver.Widget(name);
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

/// A finger's tap on the middle of the shown widget `name`, pressable or not, as a thumb presses a panel button
/// (`Driver::Tap`). A failure when it is not shown.
inline void Tap(playtest::Driver& driver, std::string_view name, int finger = kTapFinger) {
    if (!IsShown(driver, name)) {
        ADD_FAILURE() << name << " is not shown";
        return;
    }
    driver.Tap(name, finger);
}

}  // namespace test
