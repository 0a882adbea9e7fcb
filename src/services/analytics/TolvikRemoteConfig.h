#pragma once

#include <map>
#include <string>
#include <string_view>

namespace game {

/// Remote configuration values. The caller's default answers until the remote values are active and hold the key.
class TolvikRemoteConfig {
public:
    /// Fetched values older than this are fetched again.
    static constexpr float kCacheExpirySeconds = 3.f * 60.f * 60.f;

    /// Sets the service up once: empty defaults, and the cached values kept under "CONFIG_CACHED".
    static void RemoteConfigServiceInit();
    /// One fetch, activated when it succeeds.
    static void FetchData();

    static bool GetBoolConfig(std::string_view key, bool defaultValue);
    static int GetIntConfig(std::string_view key, int defaultValue);
    static float GetFloatConfig(std::string_view key, float defaultValue);
    static std::string GetStringConfig(std::string_view key, std::string_view defaultValue);

    /// The same readings over the values kept under "CONFIG_CACHED" and given to `OnLoadConfig`: a missing key or a
    /// text that does not read as the kind answers the default, and a bool is true for the integer 1. Numbers are
    /// read with a point, whatever the device's number format.
    static std::string CachedStringConfig(std::string_view key, std::string_view defaultValue);
    static int CachedIntConfig(std::string_view key, int defaultValue);
    static float CachedFloatConfig(std::string_view key, float defaultValue);
    static bool CachedBoolConfig(std::string_view key, bool defaultValue);
    /// Replaces the cached values.
    static void OnLoadConfig(const std::map<std::string, std::string>* values);
};

}  // namespace game
