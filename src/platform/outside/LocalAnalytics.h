#pragma once

#include <optional>

#include "platform/outside/Analytics.h"
#include "platform/outside/JsonLines.h"
#include "platform/scene/Ref.h"
#include "platform/scene/Time.h"

namespace platform {

/// Analytics that go nowhere: each event, user property and session start becomes a JSON line of "analytics.jsonl" in
/// the data folder, which is bounded in size. The lines carry the calendar time.
class LocalAnalytics final : public Analytics, public Object {
public:
    static constexpr size_t kMaxFileBytes = size_t(1) << 20;
    static constexpr float kDefaultSessionTimeout = 30.f * 60.f;  ///< Seconds.

    LocalAnalytics();

    static LocalAnalytics& Local();

    void CheckDependencies(std::function<void(int status)> done) override;
    void LogEvent(std::string_view name, const nlohmann::ordered_json& parameters) override;
    void SetUserProperty(std::string_view name, std::string_view value) override;
    void SetCollectionEnabled(bool enabled) override;
    void SetSessionTimeout(float seconds) override;
    void AppInstanceId(std::function<void(const std::string& id)> done) override;
    std::string AttributionId() const override;

    bool IsCollectionEnabled() const { return isCollecting; }
    /// What `CheckDependencies` answers; 0 at first.
    void SetDependencyStatus(int status) { dependencyStatus = status; }
    const std::filesystem::path& File() const { return lines.File(); }

private:
    void Write(nlohmann::ordered_json line);

    JsonLines lines;
    std::optional<Calendar::TimePoint> lastActivity;
    float sessionTimeout = kDefaultSessionTimeout;
    int dependencyStatus = 0;
    bool isCollecting = true;
};

}  // namespace platform
