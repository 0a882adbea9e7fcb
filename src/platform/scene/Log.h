#pragma once

#include <string_view>
#include <utility>

namespace platform {

/// The running application's log, on standard error.
class Log {
public:
    static void Info(std::string_view text);
    static void Warning(std::string_view text);
    static void Error(std::string_view text);
    static void SetEnabled(bool enabled);

    /// Something that the player must be told, such as a disk that is full. Shown even while the log is off.
    static void Notice(std::string_view text);

    /// Counts the exception that is being handled and appends it to "errors.log" in the data folder, log on or off.
    static void ReportCurrentException();
    static int ExceptionCount();
};

/// Calls into game code, so that an exception ends only that call.
template <class Call>
void Guarded(Call&& call) {
    try {
        std::forward<Call>(call)();
    } catch (...) {
        Log::ReportCurrentException();
    }
}

}  // namespace platform
