#pragma once

#include <cstdint>
#include <string>
#include <string_view>

namespace platform {
struct AdImpression;
}

namespace game {

/// Ad formats; their names end the preference keys of the revenue threshold.
enum class AdFormat : int32_t { interstitial = 0, video_rewarded = 1, banner = 2 };

/// "interstitial", "video_rewarded" or "banner".
std::string_view ToString(AdFormat format);

/// One ad impression, for the threshold and server reports.
struct ImpressionData {
    std::string CountryCode;
    std::string NetworkName;
    std::string AdUnitIdentifier;
    std::string Placement;
    double Revenue = 0.0;  ///< US dollars.
    std::string AdFormat;
};

/// Turns ad impressions into revenue events for analytics, and reports revenue to the maker's analytics server.
class AnalyticsRevenueAds {
public:
    static constexpr std::string_view kServerPath = "/api/firebase_analystic";

    /// "ad_impression_ironsource" with the impression's eight parameters; nothing without a revenue value.
    static void SendEvent(const platform::AdImpression& impression);
    /// Adds the revenue to the format's running sum, and sends the sum as "ad_impression_threshold" once it reaches
    /// the remote minimum or the remote number of days has passed since the last report.
    static void SendEventThreshold(const ImpressionData& data, AdFormat type);
    /// Posts the impression as a form to the analytics server; the answer is only logged.
    static void SendEventServer(const ImpressionData& data, AdFormat type);
    /// Takes the attribution id, and the analytics id once the service answers.
    static void Init();

    static const std::string& AttributionId();
    static const std::string& AnalyticsInstanceId();
};

}  // namespace game
