#pragma once

#include <string>
#include <string_view>

namespace game {

/// The game's analytics events. Nothing is sent until the analytics service has started.
class Analytics {
public:
    static void LogTapToPlay();
    static void LogFirstLogJoystick();
    /// "level_win_{0:000}" with the level's number within its kind.
    static void LogEndGameWin(int level);
    static void LogEndGameLose(int level);
    static void LogCollectKeyFirst(int level);
    static void LogCollectKeySecond(int level);
    static void LogCollectRainbowFirst(int level);
    static void LogCollectRainbowSecond(int level);
    /// "event_watch_video" with "watch_video" = `placement`.
    static void LogEventWatchVideo(std::string_view placement);
    static void LogEventByName(std::string_view name);
    static void SetUserProperty(std::string_view name, std::string_view value);
};

}  // namespace game
