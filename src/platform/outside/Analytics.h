#pragma once

#include <functional>
#include <string>
#include <string_view>

#include <nlohmann/json_fwd.hpp>

namespace platform {

/// Events and user properties for the game's analytics, with the install-attribution identifier.
class Analytics {
public:
    virtual ~Analytics() = default;

    /// The running application's analytics.
    static Analytics& Instance();

    /// Answers in a later frame whether the service can run: 0 when it can.
    virtual void CheckDependencies(std::function<void(int status)> done) = 0;
    /// `parameters` is a JSON object of texts and numbers, in the order given.
    virtual void LogEvent(std::string_view name, const nlohmann::ordered_json& parameters) = 0;
    virtual void SetUserProperty(std::string_view name, std::string_view value) = 0;
    /// While it is off, events and properties are dropped.
    virtual void SetCollectionEnabled(bool enabled) = 0;
    /// A new session begins after this long without an event.
    virtual void SetSessionTimeout(float seconds) = 0;
    /// This installation's identifier at the analytics service; answered in a later frame.
    virtual void AppInstanceId(std::function<void(const std::string& id)> done) = 0;
    /// The attribution service's identifier of this device.
    virtual std::string AttributionId() const = 0;
};

}  // namespace platform
