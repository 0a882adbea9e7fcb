/*
 * Splits a point in time into local calendar fields and joins them again, with JSON as the stored
 * form. No time zone is kept, so the same fields read back under another zone setting give a
 * different instant.
 */
#include "core/data/SerializeDateTime.h"

#include <ctime>

#include <nlohmann/json.hpp>

#include "platform/storage/JsonRecord.h"

namespace game {

namespace {

// `std::tm` counts years from 1900, so 2024 is held there as 124.
constexpr int kTmYearBase = 1900;

}  // namespace

SerializeDateTime::SerializeDateTime(platform::Calendar::TimePoint time) {
    const std::time_t seconds = std::chrono::system_clock::to_time_t(time);
    std::tm local{};
    // Writes into the caller's own struct, unlike `std::localtime`, whose shared buffer another
    // call could overwrite.
    localtime_r(&seconds, &local);
    day = local.tm_mday;
    // `std::tm` counts months from 0, so January, 0 there, is kept as 1.
    month = local.tm_mon + 1;
    year = local.tm_year + kTmYearBase;
    second = local.tm_sec;
    minute = local.tm_min;
    hour = local.tm_hour;
}

platform::Calendar::TimePoint SerializeDateTime::ToDatetime() const {
    std::tm local{};
    local.tm_mday = day;
    local.tm_mon = month - 1;
    local.tm_year = year - kTmYearBase;
    local.tm_sec = second;
    local.tm_min = minute;
    local.tm_hour = hour;
    local.tm_isdst = -1;  // whatever the zone's rule is on that date
    // `std::mktime` carries fields that are out of range over into the next unit: January 32
    // becomes February 1.
    return std::chrono::system_clock::from_time_t(std::mktime(&local));
}

std::string SerializeDateTime::ToString() const {
    return platform::ToJsonText(*this);
}

void to_json(nlohmann::json& json, const SerializeDateTime& time) {
    json = nlohmann::json{{"day", time.day},       {"month", time.month},   {"year", time.year},
                          {"second", time.second}, {"minute", time.minute}, {"hour", time.hour}};
}

void from_json(const nlohmann::json& json, SerializeDateTime& time) {
    // An absent member falls back to the default date, 1 January of year 1 at midnight.
    const SerializeDateTime defaults;
    time.day = json.value("day", defaults.day);
    time.month = json.value("month", defaults.month);
    time.year = json.value("year", defaults.year);
    time.second = json.value("second", defaults.second);
    time.minute = json.value("minute", defaults.minute);
    time.hour = json.value("hour", defaults.hour);
}

}  // namespace game
