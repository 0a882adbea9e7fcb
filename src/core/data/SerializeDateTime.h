#pragma once

#include <cstdint>
#include <string>

#include <nlohmann/json_fwd.hpp>

#include "platform/scene/Time.h"

namespace game {

/// A calendar time to the second, stored as JSON with the members `day`, `month`, `year`, `second`, `minute`, `hour`.
struct SerializeDateTime {
    SerializeDateTime() = default;
    /// Keeps the local date and time of `time`.
    explicit SerializeDateTime(platform::Calendar::TimePoint time);

    /// The time back, to the second, in local time.
    platform::Calendar::TimePoint ToDatetime() const;
    /// Its JSON text.
    std::string ToString() const;

    int32_t day = 1;
    int32_t month = 1;
    int32_t year = 1;
    int32_t second = 0;
    int32_t minute = 0;
    int32_t hour = 0;
};

void to_json(nlohmann::json& json, const SerializeDateTime& time);
void from_json(const nlohmann::json& json, SerializeDateTime& time);

}  // namespace game
