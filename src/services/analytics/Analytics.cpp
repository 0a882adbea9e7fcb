/*
 * Sends the game's named events to the platform's analytics, each passing the IsReady gate first.
 * An event raised before GameService has initialized is dropped, not queued. One-time events go
 * through LogOnce, which keeps its flags in the preferences, so they stay silent in later sessions
 * too.
 */
#include "services/analytics/Analytics.h"

#include <fmt/format.h>
#include <nlohmann/json.hpp>

#include "platform/outside/Analytics.h"
#include "platform/storage/Preferences.h"
#include "services/analytics/GameService.h"

namespace game {

namespace {

// One-shot flags: 1 once their event has been logged.
constexpr std::string_view kFirstUseJoystick = "first_use_joystik";
constexpr std::string_view kCollectKeyFirst = "collect_key_the_first";
constexpr std::string_view kCollectKeySecond = "collect_key_the_second";
constexpr std::string_view kCollectRainbowSecond = "collect_rain_bow_the_second";

bool IsReady() {
    const GameService* service = GameService::Instance();
    return service && service->ServiceInitialized();
}

void Log(std::string_view name, const nlohmann::ordered_json& parameters = nlohmann::ordered_json::object()) {
    platform::Analytics::Instance().LogEvent(name, parameters);
}

bool IsSet(std::string_view flag) {
    return platform::Preferences::Int(flag, 0) == 1;
}

// Logs `name` once per install, while `flag` is not set and `after` (when given) is.
void LogOnce(std::string_view flag, const std::string& name, std::string_view after = {}) {
    // A call refused here leaves the flag unset, so a later call can still log the event; the flag
    // is written only after the event has been passed on.
    if (!IsReady() || IsSet(flag) || (!after.empty() && !IsSet(after))) return;
    Log(name);
    platform::Preferences::SetInt(flag, 1);
}

}  // namespace

void Analytics::LogTapToPlay() {
    if (IsReady()) Log("tap_to_play");
}

void Analytics::LogFirstLogJoystick() {
    LogOnce(kFirstUseJoystick, std::string(kFirstUseJoystick));
}

void Analytics::LogEndGameWin(int level) {
    // The number is padded to three digits: level 7 gives "level_win_007", and level 1234 keeps
    // all four.
    if (IsReady()) Log(fmt::format("level_win_{:03}", level));
}

void Analytics::LogEndGameLose(int level) {
    if (IsReady()) Log(fmt::format("level_lose_{:03}", level));
}

void Analytics::LogLevelCollectKeyTheFirst(int level) {
    // The level goes into the name but not into the flag, so after level 3 has logged
    // "collect_key_first_lvl_3" no other level logs a first key.
    LogOnce(kCollectKeyFirst, fmt::format("collect_key_first_lvl_{}", level));
}

void Analytics::LogLevelCollectKeyTheSecond(int level) {
    LogOnce(kCollectKeySecond, fmt::format("collect_key_second_lvl_{}", level), kCollectKeyFirst);
}

void Analytics::LogLevelCollectRainBowTheFirst(int level) {
    // The rainbow's first pickup shares the key's flag.
    LogOnce(kCollectKeyFirst, fmt::format("collect_rain_bow_first_lvl_{}", level));
}

void Analytics::LogLevelCollectRainBowTheSecond(int level) {
    // Waits for the shared first-pickup flag, so a key picked up first also opens the way for this
    // event.
    LogOnce(kCollectRainbowSecond, fmt::format("collect_rain_bow_second_lvl_{}", level), kCollectKeyFirst);
}

void Analytics::LogEventWatchVideo(std::string_view placement) {
    if (IsReady()) Log("event_watch_video", {{"watch_video", std::string(placement)}});
}

void Analytics::LogEventByName(std::string_view name) {
    if (IsReady()) Log(name);
}

void Analytics::SetUserProperty(std::string_view name, std::string_view value) {
    if (IsReady()) platform::Analytics::Instance().SetUserProperty(name, value);
}

void Analytics::LogEvent(std::string_view name, const nlohmann::ordered_json& parameters) {
    if (IsReady()) Log(name, parameters);
}

void Analytics::LogCollectCoinLevel1(int coin) {
    // The outer braces hold a list of name and value pairs, which the JSON library reads as an
    // object: {"coin": 12} for 12 coins.
    if (IsReady()) Log("collect_coin_lvl_1", {{"coin", coin}});
}

void Analytics::LogTimeWinLevel1(int time) {
    if (IsReady()) Log("time_win_level_1", {{"time", time}});
}

void Analytics::LogTimeLoseLevel1(int time) {
    if (IsReady()) Log("time_lose_level_1", {{"time", time}});
}

}  // namespace game
