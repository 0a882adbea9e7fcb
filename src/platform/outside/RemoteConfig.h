#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <optional>
#include <string>
#include <string_view>

#include "platform/scene/Time.h"

namespace platform {

enum class FetchStatus { Success = 0, Failure = 1, Pending = 2 };
enum class FetchFailure { None = 0, Throttled = 1, Error = 2 };

/// How the last fetch went.
struct FetchInfo {
    FetchStatus status = FetchStatus::Pending;
    FetchFailure failure = FetchFailure::None;
    Calendar::TimePoint fetchTime{};    ///< Of the last successful fetch.
    Calendar::TimePoint throttleEnd{};  ///< When throttled.
};

/// Values by key that the game's maker can change without a new build. Fetched values are only read once activated;
/// until then, and for keys that the fetch lacked, the defaults apply.
class RemoteConfig {
public:
    virtual ~RemoteConfig() = default;

    /// The running application's remote configuration.
    static RemoteConfig& Instance();

    /// Values by key as texts; `done` follows in a later frame.
    virtual void SetDefaults(std::map<std::string, std::string> defaults, std::function<void()> done) = 0;
    /// Fetches the values, unless the last fetch is younger than `cacheExpirySeconds`; `done` follows in a later frame.
    virtual void Fetch(float cacheExpirySeconds, std::function<void(const FetchInfo& info)> done) = 0;
    /// Makes the fetched values the ones that are read; `done` tells whether any changed.
    virtual void Activate(std::function<void(bool changed)> done) = 0;
    virtual FetchInfo LastFetch() const = 0;

    virtual bool HasKey(std::string_view key) const = 0;
    /// Nothing when the key is missing or its value does not read as that kind: an int is written without a point.
    virtual std::optional<bool> Bool(std::string_view key) const = 0;
    virtual std::optional<int64_t> Int(std::string_view key) const = 0;
    virtual std::optional<double> Real(std::string_view key) const = 0;
    virtual std::optional<std::string> Text(std::string_view key) const = 0;
};

}  // namespace platform
