/*
 * Answers configuration questions from two separate sources: the Get methods read the live remote
 * service, the Cached methods a map of texts held in State. RemoteConfigServiceInit readies the
 * service and fills the map from the preferences, and FetchData then asks for new values, which
 * FetchComplete activates. Each reader takes a default from its caller, which stands in when no
 * usable value is found.
 */
#include "services/analytics/TolvikRemoteConfig.h"

#include <charconv>
#include <map>
#include <optional>

#include <fmt/chrono.h>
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
    // Until the service confirms its defaults, each live reading falls back to its caller's
    // default, even for a key the service may hold.
    return GetState().initSuccess && config.HasKey(key) ? &config : nullptr;
}

/// The cached text of `key` read whole as a number, with a point for decimals in every locale.
template <class Number>
std::optional<Number> CachedNumber(std::string_view key) {
    const auto& cached = GetState().cachedConfig;
    const auto found = cached.find(std::string(key));
    if (found == cached.end()) return std::nullopt;
    const std::string& text = found->second;
    Number number{};
    // from_chars takes no leading space or plus sign and stops at the first foreign character, so
    // the end is checked too: as an int, "12" reads 12, while "12px" and "1.5" give nothing.
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), number);
    if (text.empty() || error != std::errc() || end != text.data() + text.size()) return std::nullopt;
    return number;
}

void FetchComplete(const platform::FetchInfo& info) {
    // Set for each outcome, failure included: the flag tells that a fetch has reported back, not
    // that new values arrived.
    if (GameService* service = GameService::Instance()) service->IsLoadRemoteConfigSucces = true;
    // First how the fetch itself ended, then what the service says of it. A fetch here is never cancelled, so "Fetch
    // canceled." cannot arise.
    platform::Log::Info(info.status == platform::FetchStatus::Failure ? "Fetch encountered an error."
                                                                      : "Fetch completed successfully!");
    switch (info.status) {
        case platform::FetchStatus::Success:
            platform::RemoteConfig::Instance().Activate([](bool) {
                platform::Log::Info(fmt::format("Remote data loaded and ready (last fetch time {}).",
                                                platform::RemoteConfig::Instance().LastFetch().fetchTime));
            });
            break;
        case platform::FetchStatus::Failure:
            if (info.failure == platform::FetchFailure::Throttled)
                platform::Log::Info(fmt::format("Fetch throttled until {}", info.throttleEnd));
            else if (info.failure == platform::FetchFailure::Error)
                platform::Log::Info("Fetch failed for unknown reason");
            break;
        case platform::FetchStatus::Pending: platform::Log::Info("Latest Fetch call still pending."); break;
    }
}

}  // namespace

void TolvikRemoteConfig::RemoteConfigServiceInit() {
    State& state = GetState();
    if (state.isInit) return;
    state.isInit = true;
    // The service gets an empty set, as defaults come from each caller; what counts here is the
    // callback, which opens the Get methods.
    platform::RemoteConfig::Instance().SetDefaults({}, [] {
        platform::Log::Info("RemoteConfig configured and ready!");
        GetState().initSuccess = true;
    });
    const std::string cached = platform::Preferences::Text(kCachedConfigKey);
    if (cached.empty()) return;
    try {
        // Parsing finishes before the first entry is stored, so broken text leaves the map as it
        // was and the error is just logged.
        const nlohmann::json parsed = nlohmann::json::parse(cached);
        for (const auto& [key, value] : parsed.items()) {
            // Strings are stored without their JSON quotes and other values as their JSON text, so
            // 5 and "5" both become the text 5.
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
    // The default serves twice: when Answering gives null, and when the reading itself comes back
    // without a value.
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

std::string TolvikRemoteConfig::CachedStringConfig(std::string_view key, std::string_view defaultValue) {
    const auto& cached = GetState().cachedConfig;
    const auto found = cached.find(std::string(key));
    return found == cached.end() ? std::string(defaultValue) : found->second;
}

int TolvikRemoteConfig::CachedIntConfig(std::string_view key, int defaultValue) {
    return CachedNumber<int>(key).value_or(defaultValue);
}

float TolvikRemoteConfig::CachedFloatConfig(std::string_view key, float defaultValue) {
    return CachedNumber<float>(key).value_or(defaultValue);
}

bool TolvikRemoteConfig::CachedBoolConfig(std::string_view key, bool defaultValue) {
    const std::optional<int> value = CachedNumber<int>(key);
    // A cached 1 is true and other whole numbers are false; text that does not read as an int
    // gives the default.
    return value ? *value == 1 : defaultValue;
}

void TolvikRemoteConfig::OnLoadConfig(const std::map<std::string, std::string>* values) {
    // Replaces the whole map, so keys absent from the new values are gone; null changes nothing.
    // The text saved in the preferences is left as it is.
    if (values) GetState().cachedConfig = *values;
}

}  // namespace game
