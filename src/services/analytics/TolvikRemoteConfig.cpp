#include "services/analytics/TolvikRemoteConfig.h"

#include <map>

#include <nlohmann/json.hpp>

#include "platform/outside/RemoteConfig.h"
#include "platform/scene/Application.h"
#include "platform/scene/Log.h"
#include "platform/storage/Preferences.h"
#include "services/analytics/GameService.h"

namespace game {

namespace {

constexpr std::string_view kCachedConfigKey = "CONFIG_CACHED";

struct State {
    bool isInit = false;
    /// The service's defaults are in place.
    bool initSuccess = false;
    std::map<std::string, std::string> cachedConfig;
};

State& GetState() {
    return platform::AppState<State>();
}

// The service holds a value for the key, and its defaults are in place.
const platform::RemoteConfig* Answering(std::string_view key) {
    const platform::RemoteConfig& config = platform::RemoteConfig::Instance();
    return GetState().initSuccess && config.HasKey(key) ? &config : nullptr;
}

void FetchComplete(const platform::FetchInfo& info) {
    if (GameService* service = GameService::Instance()) service->IsLoadRemoteConfigSucces = true;
    switch (info.status) {
        case platform::FetchStatus::Success:
            platform::Log::Info("Fetch completed successfully!");
            platform::RemoteConfig::Instance().Activate(
                [](bool) { platform::Log::Info("Remote data loaded and ready."); });
            break;
        case platform::FetchStatus::Failure:
            platform::Log::Info(info.failure == platform::FetchFailure::Throttled ? "Fetch throttled."
                                                                                  : "Fetch failed for unknown reason");
            break;
        case platform::FetchStatus::Pending: platform::Log::Info("Latest Fetch call still pending."); break;
    }
}

}  // namespace

void TolvikRemoteConfig::RemoteConfigServiceInit() {
    State& state = GetState();
    if (state.isInit) return;
    state.isInit = true;
    platform::RemoteConfig::Instance().SetDefaults({}, [] {
        platform::Log::Info("RemoteConfig configured and ready!");
        GetState().initSuccess = true;
    });
    const std::string cached = platform::Preferences::Text(kCachedConfigKey);
    if (cached.empty()) return;
    try {
        const nlohmann::json parsed = nlohmann::json::parse(cached);
        for (const auto& [key, value] : parsed.items()) {
            state.cachedConfig[key] = value.is_string() ? value.get<std::string>() : value.dump();
        }
    } catch (const std::exception& error) {
        platform::Log::Error(error.what());
    }
}

void TolvikRemoteConfig::FetchData() {
    platform::Log::Info("Fetching data...");
    platform::RemoteConfig::Instance().Fetch(kCacheExpirySeconds, FetchComplete);
}

bool TolvikRemoteConfig::GetBoolConfig(std::string_view key, bool defaultValue) {
    const platform::RemoteConfig* config = Answering(key);
    return config ? config->Bool(key).value_or(defaultValue) : defaultValue;
}

int TolvikRemoteConfig::GetIntConfig(std::string_view key, int defaultValue) {
    const platform::RemoteConfig* config = Answering(key);
    return config ? int(config->Int(key).value_or(defaultValue)) : defaultValue;
}

float TolvikRemoteConfig::GetFloatConfig(std::string_view key, float defaultValue) {
    const platform::RemoteConfig* config = Answering(key);
    return config ? float(config->Real(key).value_or(defaultValue)) : defaultValue;
}

std::string TolvikRemoteConfig::GetStringConfig(std::string_view key, std::string_view defaultValue) {
    const platform::RemoteConfig* config = Answering(key);
    return config ? config->Text(key).value_or(std::string(defaultValue)) : std::string(defaultValue);
}

}  // namespace game
