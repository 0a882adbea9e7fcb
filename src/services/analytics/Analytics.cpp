#include "services/analytics/Analytics.h"

namespace game {

// Nothing is sent until the analytics service has started, and this build does not start it yet: every event and
// property is dropped.

void Analytics::LogTapToPlay() {}
void Analytics::LogFirstLogJoystick() {}
void Analytics::LogEndGameWin(int) {}
void Analytics::LogEndGameLose(int) {}
void Analytics::LogCollectKeyFirst(int) {}
void Analytics::LogCollectKeySecond(int) {}
void Analytics::LogCollectRainbowFirst(int) {}
void Analytics::LogCollectRainbowSecond(int) {}
void Analytics::LogEventWatchVideo(std::string_view) {}
void Analytics::LogEventByName(std::string_view) {}
void Analytics::SetUserProperty(std::string_view, std::string_view) {}

}  // namespace game
