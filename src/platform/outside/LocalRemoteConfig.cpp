/*
 * Passes configuration through three maps. `Fetch` fills `fetched` from the file, `Activate`
 * copies that to `active`, and lookups try `active` before `defaults`. A fetch alone therefore
 * changes no answer until it is activated. Values are held as text and converted on each typed
 * read, and callbacks are queued for the next frame.
 */
#include "platform/outside/LocalRemoteConfig.h"

#include <charconv>

#include <nlohmann/json.hpp>

#include "platform/net/Background.h"
#include "platform/outside/CallLog.h"
#include "platform/outside/detail/JsonFile.h"
#include "platform/scene/Application.h"
#include "platform/scene/Log.h"
#include "platform/storage/DataFolder.h"

namespace platform {

namespace {

constexpr const char* kService = "remoteConfig";

/// A number read whole from the text, or nothing.
template <class Number>
std::optional<Number> ParseWhole(std::string_view text) {
    Number number{};
    auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), number);
    // Parsing must use up all of the text: "12" gives 12, while "12abc", " 12" and "+12" give
    // nothing. A number too large for the type is reported as an error and gives nothing too.
    if (error != std::errc() || end != text.data() + text.size() || text.empty()) return std::nullopt;
    return number;
}

}  // namespace

RemoteConfig& RemoteConfig::Instance() {
    return LocalRemoteConfig::Local();
}

LocalRemoteConfig& LocalRemoteConfig::Local() {
    return AppState<LocalRemoteConfig>();
}

std::filesystem::path LocalRemoteConfig::File() const {
    return DataFolder() / "remote-config.json";
}

void LocalRemoteConfig::SetDefaults(std::map<std::string, std::string> newDefaults, std::function<void()> done) {
    CallLog::Record(kService, "SetDefaults", {{"defaults", newDefaults}});
    // Replaces the earlier defaults rather than adding to them. The copy is needed because
    // `Values` has a different comparator, one that lets `find` take a `string_view` directly.
    defaults = Values(newDefaults.begin(), newDefaults.end());
    Background::NextFrame(*this, std::move(done));
}

void LocalRemoteConfig::Fetch(float cacheExpirySeconds, std::function<void(const FetchInfo& info)> done) {
    CallLog::Record(kService, "Fetch", {{"cacheExpirySeconds", cacheExpirySeconds}});
    Calendar::TimePoint now = Calendar::Now();
    // With an expiry of 3600, a call 1800 seconds after the last successful read skips the file
    // and reports the earlier result. An expiry of 0 reads again.
    bool isCached = fetchedAt && std::chrono::duration<float>(now - *fetchedAt).count() < cacheExpirySeconds;
    if (!isCached) {
        try {
            nlohmann::json values = detail::ReadJsonFile(File(), nlohmann::json::object());
            // Checked before the clear below, so a file of the wrong shape leaves the values
            // fetched earlier in place.
            if (!values.is_object()) throw std::runtime_error("it does not hold a JSON object");
            fetched.clear();
            for (const auto& [key, value] : values.items()) {
                // Strings are kept without their quotes, other values as JSON text: true becomes
                // "true" and 3.0 becomes "3.0", which `Real` reads as 3 and `Int` does not accept.
                fetched[key] = value.is_string() ? value.get<std::string>() : value.dump();
            }
            fetchedAt = now;
            lastFetch = {FetchStatus::Success, FetchFailure::None, now, {}};
        } catch (const std::exception& error) {
            Log::Warning("cannot read " + File().string() + ": " + error.what());
            // Only these two fields change, so the rest of `lastFetch` still describes the last
            // success. `fetchedAt` is not moved either, so a failure does not count as a fresh
            // cache.
            lastFetch.status = FetchStatus::Failure;
            lastFetch.failure = FetchFailure::Error;
        }
    }
    Background::NextFrame(*this, [this, done = std::move(done)] { done(lastFetch); });
}

void LocalRemoteConfig::Activate(std::function<void(bool changed)> done) {
    CallLog::Record(kService, "Activate", nlohmann::ordered_json::object());
    // Compared before the copy, which would make the two equal. Activating twice with no new
    // values reports false the second time.
    bool changed = active != fetched;
    active = fetched;
    Background::NextFrame(*this, [done = std::move(done), changed] { done(changed); });
}

const std::string* LocalRemoteConfig::Find(std::string_view key) const {
    // An active value hides the default even if it cannot be converted to the type asked for. The
    // pointer leads into the map, so it must not be kept across `Activate` or `SetDefaults`.
    if (auto found = active.find(key); found != active.end()) return &found->second;
    if (auto found = defaults.find(key); found != defaults.end()) return &found->second;
    return nullptr;
}

bool LocalRemoteConfig::HasKey(std::string_view key) const {
    return Find(key) != nullptr;
}

std::optional<bool> LocalRemoteConfig::Bool(std::string_view key) const {
    const std::string* text = Find(key);
    if (!text) return std::nullopt;
    // The match is exact and case-sensitive: "on" is true, but "On" matches neither list and gives
    // nothing, just as a missing key does.
    for (const char* yes : {"true", "1", "yes", "on"}) {
        if (*text == yes) return true;
    }
    for (const char* no : {"false", "0", "no", "off", ""}) {
        if (*text == no) return false;
    }
    return std::nullopt;
}

std::optional<int64_t> LocalRemoteConfig::Int(std::string_view key) const {
    const std::string* text = Find(key);
    return text ? ParseWhole<int64_t>(*text) : std::nullopt;
}

std::optional<double> LocalRemoteConfig::Real(std::string_view key) const {
    const std::string* text = Find(key);
    return text ? ParseWhole<double>(*text) : std::nullopt;
}

std::optional<std::string> LocalRemoteConfig::Text(std::string_view key) const {
    const std::string* text = Find(key);
    return text ? std::optional<std::string>(*text) : std::nullopt;
}

}  // namespace platform
