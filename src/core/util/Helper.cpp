/*
 * Formats clock values, draws the coin reward and converts between time points and stored
 * local-time texts. DateTimeText and ParseDateTime share one layout, so a change to either must be
 * matched in the other. CheckNewDay builds on the parser and treats unreadable text as a new day.
 */
#include "core/util/Helper.h"

#include <chrono>
#include <ctime>

#include <fmt/format.h>

#include "platform/scene/Random.h"

namespace game {

namespace {

constexpr int kTmYearBase = 1900;
constexpr auto kDay = std::chrono::hours(24);

/// Two digits for values up to 9, as clocks show them.
std::string TwoDigits(int value) {
    return value <= 9 ? fmt::format("0{}", value) : fmt::format("{}", value);
}

std::string FormatPair(int first, int second, bool isSpaceSpecial, char firstUnit, char secondUnit) {
    if (isSpaceSpecial) return fmt::format("{}{} {}{}", TwoDigits(first), firstUnit, TwoDigits(second), secondUnit);
    return fmt::format("{}:{}", TwoDigits(first), TwoDigits(second));
}

}  // namespace

std::string Helper::FormatTime(int minute, int second, bool isSpaceSpecial) {
    return FormatPair(minute, second, isSpaceSpecial, 'M', 'S');
}

std::string Helper::FormatTimeIgnorSecond(int hour, int minute, bool isSpaceSpecial) {
    return FormatPair(hour, minute, isSpaceSpecial, 'H', 'M');
}

int Helper::GetRandomGoldReward() {
    // The range excludes its upper bound, so the + 1 lets 249 come up.
    return platform::Random().Range(kMinGoldReward, kMaxGoldReward + 1);
}

bool Helper::CheckNewDay(std::string_view text, bool) {
    const auto time = ParseDateTime(text);
    if (!time) return true;
    const std::time_t seconds = std::chrono::system_clock::to_time_t(*time);
    std::tm local{};
    localtime_r(&seconds, &local);
    local.tm_hour = local.tm_min = local.tm_sec = 0;
    // A negative value makes mktime work out whether daylight saving applies at that midnight.
    local.tm_isdst = -1;
    const auto midnight = std::chrono::system_clock::from_time_t(std::mktime(&local));
    // Counts from midnight, not from the stored time: "2026-12-29 16:41:45" normally gives true
    // from 00:00 on the 30th, about seven hours later.
    return platform::Calendar::Now() - midnight >= kDay;
}

std::string Helper::DateTimeText(platform::Calendar::TimePoint time) {
    const std::time_t seconds = std::chrono::system_clock::to_time_t(time);
    std::tm local{};
    localtime_r(&seconds, &local);
    // tm_year counts from 1900 and tm_mon from 0, so December 2026 is held as 126 and 11.
    return fmt::format("{:04}-{:02}-{:02} {:02}:{:02}:{:02}", local.tm_year + kTmYearBase, local.tm_mon + 1,
                       local.tm_mday, local.tm_hour, local.tm_min, local.tm_sec);
}

std::optional<platform::Calendar::TimePoint> Helper::ParseDateTime(std::string_view text) {
    std::tm local{};
    // strptime needs a terminated string, which a string_view does not guarantee.
    const std::string copy(text);
    const char* end = strptime(copy.c_str(), "%Y-%m-%d %H:%M:%S", &local);
    // strptime stops after the last field it matches, so text left over after the seconds is
    // rejected here.
    if (!end || *end != '\0') return std::nullopt;
    local.tm_isdst = -1;
    const std::time_t seconds = std::mktime(&local);
    if (seconds == std::time_t(-1)) return std::nullopt;
    return std::chrono::system_clock::from_time_t(seconds);
}

}  // namespace game
