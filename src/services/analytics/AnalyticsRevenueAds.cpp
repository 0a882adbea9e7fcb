/*
 * Reports ad revenue in three ways: one event for an impression, a summed event once enough money
 * or time has gathered, and a form post to a server. The two events go out through the Analytics
 * facade, while the post uses HTTP directly and carries the ids kept in State. Init asks for those
 * ids, and a post made before they arrive carries empty ones. The running sums and last report
 * dates live in the preferences, apart for each ad format.
 */
#include "services/analytics/AnalyticsRevenueAds.h"

#include <chrono>
#include <cmath>

#include <fmt/format.h>
#include <nlohmann/json.hpp>

#include "core/data/SerializeDateTime.h"
#include "platform/net/Http.h"
#include "platform/outside/Analytics.h"
#include "platform/outside/Mediation.h"
#include "platform/scene/Application.h"
#include "platform/scene/Log.h"
#include "platform/scene/Time.h"
#include "platform/storage/Preferences.h"
#include "services/analytics/Analytics.h"
#include "services/analytics/TolvikRemoteConfig.h"
#include "services/settings/ServiceSettings.h"

namespace game {

namespace {

constexpr std::string_view kRevenueKey = "revenueAd";
constexpr std::string_view kLastReportKey = "time_login_check_rev";
constexpr const char* kCurrency = "USD";

/// What the report's requests belong to, so that their answers end with the application.
struct State : platform::Object {
    std::string attributionId;
    std::string analyticsInstanceId;
};

State& GetState() {
    return platform::AppState<State>();
}

/// Whether the whole days from the stored date's midnight to today reach the remote number.
bool IsReportDue(const std::string& stored) {
    if (stored.empty()) return false;
    SerializeDateTime last;
    try {
        nlohmann::json::parse(stored).get_to(last);
    } catch (const std::exception&) {
        // Unreadable text counts as due, because the report that follows stores a fresh date in
        // its place.
        return true;
    }
    using namespace std::chrono;
    const SerializeDateTime now(platform::Calendar::Now());
    const year_month_day lastDate{year(last.year), month(unsigned(last.month)), day(unsigned(last.day))};
    // Parsed numbers can still name no real day, such as month 13, and the subtraction below needs
    // a real one.
    if (!lastDate.ok()) return true;
    const sys_days today{year(now.year) / month(unsigned(now.month)) / day(unsigned(now.day))};
    // Only dates are compared, so a report at 23:59 and a check at 00:01 the next day are one day
    // apart, which meets the default of 1.
    return (today - sys_days(lastDate)).count() >= TolvikRemoteConfig::GetIntConfig("config_max_day_send_revenue", 1);
}

}  // namespace

std::string_view ToString(AdFormat format) {
    switch (format) {
        case AdFormat::interstitial: return "interstitial";
        case AdFormat::video_rewarded: return "video_rewarded";
        case AdFormat::banner: return "banner";
    }
    return "unknown";
}

void AnalyticsRevenueAds::SendEvent(const platform::AdImpression& impression) {
    // An infinite or NaN revenue drops the whole event, since JSON has no way to write such a
    // number.
    if (!std::isfinite(impression.revenue)) return;
    nlohmann::ordered_json parameters;
    parameters["ad_platform"] = "iron_source";
    parameters["ad_source"] = impression.network;
    parameters["ad_unit_name"] = impression.adUnit;
    parameters["currency"] = kCurrency;
    parameters["value"] = impression.revenue;
    parameters["placement"] = impression.placement;
    parameters["country_code"] = impression.country;
    parameters["ad_format"] = impression.format;
    Analytics::LogEvent("ad_impression_ironsource", parameters);
}

void AnalyticsRevenueAds::SendEventThreshold(const ImpressionData& data, AdFormat type) {
    // The format's name ends the key, as in "revenueAdbanner", so renaming a format in ToString
    // would leave its saved sum behind.
    const std::string revenueKey = fmt::format("{}{}", kRevenueKey, ToString(type));
    const std::string lastReportKey = fmt::format("{}{}", kLastReportKey, ToString(type));
    const double sum = platform::Preferences::Real(revenueKey, 0.0) + data.Revenue;
    const std::string nowText = SerializeDateTime(platform::Calendar::Now()).ToString();
    // With no date stored, now stands in and counts as zero days, so the first report waits for
    // the sum unless the remote number of days is 0 or less.
    const std::string stored = platform::Preferences::Text(lastReportKey, nowText);
    // Below both limits the sum is only saved. With a minimum of 1, a saved 0.25 plus 0.5 stays as
    // 0.75, while a saved 0.75 plus 0.5 goes out as 1.25.
    if (!IsReportDue(stored) && sum < TolvikRemoteConfig::GetFloatConfig("min_value_revenue", 1.f)) {
        platform::Preferences::SetReal(revenueKey, sum);
        return;
    }
    nlohmann::ordered_json parameters;
    parameters["ad_platform"] = "applovin";
    parameters["ad_source"] = data.NetworkName;
    parameters["ad_unit_name"] = data.AdUnitIdentifier;
    parameters["currency"] = kCurrency;
    parameters["value"] = sum;
    parameters["placement"] = data.Placement;
    parameters["country_code"] = data.CountryCode;
    parameters["ad_format"] = data.AdFormat;
    Analytics::LogEvent("ad_impression_threshold", parameters);
    // The sum and the date are renewed together, so money and days are counted from the same
    // report.
    platform::Preferences::SetReal(revenueKey, 0.0);
    platform::Preferences::SetText(lastReportKey, nowText);
}

void AnalyticsRevenueAds::SendEventServer(const ImpressionData& data, AdFormat) {
    const ServiceSettings& settings = ServiceSettings::Get();
    const State& state = GetState();
    const platform::FormFields fields{
        {"platform", "0"},
        {"packagename", settings.packageName},
        {"ad_platform", "applovin"},
        {"ad_source", data.NetworkName},
        {"ad_unit_name", data.AdUnitIdentifier},
        {"ad_format", data.AdFormat},
        {"currency", kCurrency},
        // fmt writes the shortest exact form with a point, whatever the locale.
        {"value", fmt::format("{}", data.Revenue)},
        {"appsflyer_id", state.attributionId},
        {"firebase_id", state.analyticsInstanceId},
    };
    platform::Http::PostForm(state, ServiceSettings::ServerUrl(settings.analyticsHost, kServerPath), fields,
                             [](platform::HttpReply& reply) {
                                 if (reply.IsSuccess())
                                     platform::Log::Info("SendAnalystic Done");
                                 else
                                     platform::Log::Info("SendAnalystic ex" + reply.error);
                             });
}

void AnalyticsRevenueAds::Init() {
    GetState().attributionId = platform::Analytics::Instance().AttributionId();
    // This id comes by callback, perhaps after Init has returned, so the state is looked up anew
    // when it arrives.
    platform::Analytics::Instance().AppInstanceId([](const std::string& id) { GetState().analyticsInstanceId = id; });
}

// Gives a reference to the kept string, which reads empty until Init has filled it.
const std::string& AnalyticsRevenueAds::AttributionId() {
    return GetState().attributionId;
}

const std::string& AnalyticsRevenueAds::AnalyticsInstanceId() {
    return GetState().analyticsInstanceId;
}

}  // namespace game
