#pragma once

namespace game {

/// The game's own log entry points. They are silent in every build: the game never shows its warnings in play.
class Logger {
public:
    template <class... Args>
    static void Log(const Args&...) {}
    template <class... Args>
    static void LogWarning(const Args&...) {}
    template <class... Args>
    static void LogError(const Args&...) {}
};

/// As `Logger`.
class DebugCustom {
public:
    template <class... Args>
    static void Log(const Args&...) {}
    template <class... Args>
    static void LogError(const Args&...) {}
    template <class... Args>
    static void LogColor(const Args&...) {}
};

}  // namespace game
