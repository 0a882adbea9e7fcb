#pragma once

#include <optional>

#include "platform/outside/RemoteConfig.h"
#include "platform/scene/Ref.h"

namespace platform {

/// Remote configuration from "remote-config.json" in the data folder: a JSON object of values by key. A missing file
/// holds no values; one that does not parse makes the fetch fail.
class LocalRemoteConfig final : public RemoteConfig, public Object {
public:
    static LocalRemoteConfig& Local();

    void SetDefaults(std::map<std::string, std::string> defaults, std::function<void()> done) override;
    void Fetch(float cacheExpirySeconds, std::function<void(const FetchInfo& info)> done) override;
    void Activate(std::function<void(bool changed)> done) override;
    FetchInfo LastFetch() const override { return lastFetch; }

    bool HasKey(std::string_view key) const override;
    std::optional<bool> Bool(std::string_view key) const override;
    std::optional<int64_t> Int(std::string_view key) const override;
    std::optional<double> Real(std::string_view key) const override;
    std::optional<std::string> Text(std::string_view key) const override;

    std::filesystem::path File() const;

private:
    using Values = std::map<std::string, std::string, std::less<>>;

    const std::string* Find(std::string_view key) const;

    Values defaults;
    Values fetched;
    Values active;
    std::optional<Calendar::TimePoint> fetchedAt;
    FetchInfo lastFetch;
};

}  // namespace platform
