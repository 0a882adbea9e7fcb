/*
 * Stands in for an analytics service by writing to local files. Calls that act or ask are recorded
 * in `CallLog` whether or not collection is on, while events and properties also pass through
 * `Write`, which filters, stamps and splits them into sessions. Questions with a callback are
 * answered through `Background::NextFrame`, never during the call.
 */
#include "platform/outside/LocalAnalytics.h"

#include <fmt/chrono.h>
#include <nlohmann/json.hpp>

#include "platform/net/Background.h"
#include "platform/outside/CallLog.h"
#include "platform/scene/Application.h"
#include "platform/storage/DataFolder.h"

namespace platform {

namespace {

constexpr const char* kService = "analytics";
constexpr const char* kInstanceId = "local-instance";
constexpr const char* kAttributionId = "local-device";

std::string TimeText(Calendar::TimePoint time) {
    // Without the rounding down, `%S` would print fractions of a second; 12:00:05.9 becomes
    // "12:00:05Z".
    return fmt::format("{:%Y-%m-%dT%H:%M:%S}Z", std::chrono::floor<std::chrono::seconds>(time));
}

}  // namespace

Analytics& Analytics::Instance() {
    return LocalAnalytics::Local();
}

LocalAnalytics& LocalAnalytics::Local() {
    return AppState<LocalAnalytics>();
}

LocalAnalytics::LocalAnalytics() : lines(DataFolder() / "analytics.jsonl", kMaxFileBytes) {}

void LocalAnalytics::CheckDependencies(std::function<void(int status)> done) {
    CallLog::Record(kService, "CheckDependencies", nlohmann::ordered_json::object());
    // The status is read when the answer runs, so a `SetDependencyStatus` made before then still
    // counts. Passing `*this` as owner drops the call if this object is gone, which keeps the
    // captured `this` valid.
    Background::NextFrame(*this, [this, done = std::move(done)] { done(dependencyStatus); });
}

void LocalAnalytics::LogEvent(std::string_view name, const nlohmann::ordered_json& parameters) {
    CallLog::Record(kService, "LogEvent", {{"name", name}, {"parameters", parameters}});
    Write({{"event", name}, {"parameters", parameters}});
}

void LocalAnalytics::SetUserProperty(std::string_view name, std::string_view value) {
    CallLog::Record(kService, "SetUserProperty", {{"name", name}, {"value", value}});
    Write({{"userProperty", name}, {"value", value}});
}

void LocalAnalytics::SetCollectionEnabled(bool enabled) {
    CallLog::Record(kService, "SetCollectionEnabled", {{"enabled", enabled}});
    isCollecting = enabled;
}

void LocalAnalytics::SetSessionTimeout(float seconds) {
    CallLog::Record(kService, "SetSessionTimeout", {{"seconds", seconds}});
    sessionTimeout = seconds;
}

void LocalAnalytics::AppInstanceId(std::function<void(const std::string& id)> done) {
    CallLog::Record(kService, "AppInstanceId", nlohmann::ordered_json::object());
    Background::NextFrame(*this, [done = std::move(done)] { done(kInstanceId); });
}

std::string LocalAnalytics::AttributionId() const {
    return kAttributionId;
}

void LocalAnalytics::Write(nlohmann::ordered_json line) {
    // Leaves `lastActivity` alone, so time with collection off counts as inactivity.
    if (!isCollecting) return;
    Calendar::TimePoint now = Calendar::Now();
    // The first line starts a session, as does one after a gap longer than the timeout: at 1800
    // seconds, a gap of 1801 does and one of exactly 1800 does not.
    if (!lastActivity || std::chrono::duration<float>(now - *lastActivity).count() > sessionTimeout) {
        lines.Append(nlohmann::ordered_json{{"time", TimeText(now)}, {"sessionStart", true}});
    }
    lastActivity = now;
    nlohmann::ordered_json stamped{{"time", TimeText(now)}};
    // Merging into the stamp keeps "time" as the first key.
    stamped.update(line);
    lines.Append(stamped);
}

}  // namespace platform
