/*
 * Writes prefixed lines to standard error, subject to a switch that is stored with the running
 * application, and records exceptions caught from game code. Without an application there is no
 * state: the log counts as on, `SetEnabled` does nothing and the exception count is 0.
 */
#include "platform/scene/Log.h"

#include <exception>
#include <fstream>
#include <string>

#include <fmt/format.h>

#include "platform/scene/Application.h"
#include "platform/scene/Time.h"

namespace platform {

namespace {

/// The log of one application, so that a new one starts with the log on and no exceptions counted.
struct LogState {
    bool isEnabled = true;
    int exceptionCount = 0;
};

LogState* Current() {
    return Application::Exists() ? &AppState<LogState>() : nullptr;
}

bool IsEnabled() {
    const LogState* state = Current();
    return !state || state->isEnabled;
}

void Write(std::string_view prefix, std::string_view text) {
    fmt::print(stderr, "{}{}\n", prefix, text);
}

}  // namespace

void Log::Info(std::string_view text) {
    if (IsEnabled()) Write("", text);
}

void Log::Warning(std::string_view text) {
    if (IsEnabled()) Write("warning: ", text);
}

void Log::Error(std::string_view text) {
    if (IsEnabled()) Write("error: ", text);
}

void Log::SetEnabled(bool enabled) {
    if (LogState* state = Current()) state->isEnabled = enabled;
}

void Log::Notice(std::string_view text) {
    Write("", text);
}

// Call it only while an exception is being handled, as `Guarded` does: the bare `throw` rethrows
// that exception to learn its type, and with none active it ends the program.
void Log::ReportCurrentException() {
    std::string what = "an exception that is not a std::exception";
    try {
        throw;
    } catch (const std::exception& exception) {
        what = exception.what();
    } catch (...) {
    }

    LogState* state = Current();
    if (!state) {
        Write("exception: ", what);
        return;
    }
    ++state->exceptionCount;
    // The switch silences only standard error; the count and the file entry are made either way.
    if (state->isEnabled) Write("exception: ", what);
    const auto& folder = Application::Current().Options().dataFolder;
    if (folder.empty()) return;
    std::ofstream file(folder / "errors.log", std::ios::app);
    file << fmt::format("frame {}: {}\n", Time::FrameCount(), what);
}

int Log::ExceptionCount() {
    const LogState* state = Current();
    return state ? state->exceptionCount : 0;
}

}  // namespace platform
