#pragma once

#include <string>
#include <string_view>

#include <nlohmann/json_fwd.hpp>

namespace game {

/// The game's analytics events. Nothing is sent until the analytics service has started.
class Analytics {
public:
    static void LogTapToPlay();
    static void LogFirstLogJoystick();
    /// "level_win_{0:000}" with the level's number within its kind.
    static void LogEndGameWin(int level);
    static void LogEndGameLose(int level);
    static void LogLevelCollectKeyTheFirst(int level);
    static void LogLevelCollectKeyTheSecond(int level);
    static void LogLevelCollectRainBowTheFirst(int level);
    static void LogLevelCollectRainBowTheSecond(int level);
    /// "event_watch_video" with "watch_video" = `placement`.
    static void LogEventWatchVideo(std::string_view placement);
    static void LogEventByName(std::string_view name);
    static void SetUserProperty(std::string_view name, std::string_view value);
    /// An event with parameters: a JSON object of texts and numbers, in order.
    static void LogEvent(std::string_view name, const nlohmann::ordered_json& parameters);
    /// "collect_coin_lvl_1" with "coin".
    static void LogCollectCoinLevel1(int coin);
    /// "time_win_level_1" and "time_lose_level_1" with "time".
    static void LogTimeWinLevel1(int time);
    static void LogTimeLoseLevel1(int time);
};

}  // namespace game
