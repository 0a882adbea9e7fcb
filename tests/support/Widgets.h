#pragma once

#include <string>
#include <string_view>

#include <nlohmann/json.hpp>

#include "playtest/Driver.h"

namespace test {

/// Whether the widget `name` is shown and can be pressed.
inline bool IsPressable(const playtest::Driver& driver, std::string_view name) {
    for (const nlohmann::ordered_json& widget : driver.Widgets()) {
        if (widget["name"] == name && widget["pressable"] == true) return true;
    }
    return false;
}

/// Whether the widget `name` is shown, pressable or not.
inline bool IsShown(const playtest::Driver& driver, std::string_view name) {
    for (const nlohmann::ordered_json& widget : driver.Widgets()) {
        if (widget["name"] == name) return true;
    }
    return false;
}

/// The text that the shown widget `name` shows; empty when it is not shown.
inline std::string TextOf(const playtest::Driver& driver, std::string_view name) {
    for (const nlohmann::ordered_json& widget : driver.Widgets()) {
        if (widget["name"] == name) return widget["text"];
    }
    return {};
}

}  // namespace test
