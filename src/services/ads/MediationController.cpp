#include "services/ads/MediationController.h"

#include <fmt/format.h>

#include "core/data/PlayerDataManager.h"
#include "platform/outside/Mediation.h"
#include "platform/scene/Application.h"
#include "platform/scene/Log.h"
#include "platform/scene/Routine.h"
#include "platform/storage/Preferences.h"
#include "services/ads/AdManager.h"
#include "services/analytics/AnalyticsRevenueAds.h"
#include "services/settings/ServiceSettings.h"

namespace game {

namespace {

/// Written by the consent popup: 1 agreed, 2 refused, 0 never asked.
constexpr std::string_view kAgreeGDPR = "agreeGDPR";
constexpr int kAgreed = 1;

platform::Mediation& Networks() {
    return platform::Mediation::Instance();
}

// Read from the store itself: the back end starts in the splash scene, before the data service exists.
bool IsNoAds() {
    return PlayerDataManager::IsNoAds();
}

/// One line in the log for each report of the networks, so that a session's ads can be followed there.
void Diagnose(std::string_view report) {
    platform::Log::Info(fmt::format("Mediation: {}", report));
}

void Diagnose(platform::AdKind kind, std::string_view report, std::string_view reason = {}) {
    Diagnose(reason.empty() ? fmt::format("{} {}", platform::NameOf(kind), report)
                            : fmt::format("{} {} ({})", platform::NameOf(kind), report, reason));
}

/// The kinds whose reports this back end hears: app-open ads are the app-open manager's, and without "NoAds" the
/// banner and interstitials are not followed at all.
bool IsHeard(platform::AdKind kind, bool noAds) {
    if (kind == platform::AdKind::Rewarded) return true;
    return !noAds && (kind == platform::AdKind::Interstitial || kind == platform::AdKind::Banner);
}

}  // namespace

void MediationController::Awake() {
    // Subscribed at creation, so that the networks are back before anything shows an ad on the return; before they
    // have been started they hear nothing.
    platform::Application::Current().OnForegroundChanged.Add(this, [this](bool inForeground) {
        if (isStarted) Networks().SetPaused(!inForeground);
    });
}

void MediationController::Init() {
    isStarted = true;
    platform::Mediation& networks = Networks();
    const bool noAds = IsNoAds();
    networks.OnInitialized.Add(this, [] {
        Diagnose("initialized");
        if (IsNoAds()) return;
        Networks().Load(platform::AdKind::Banner);
        Networks().Load(platform::AdKind::Interstitial);
    });
    networks.OnRewarded.Add(this, [this](const std::string& placement) {
        Diagnose(fmt::format("rewarded video rewarded at {}", placement));
        isCompeleteAds = true;
        AdManager* ads = AdManager::Instance();
        if (ads && ads->onGetReward) ads->onGetReward(1);
    });
    if (!noAds) {
        networks.OnClosed.Add(this, [](platform::AdKind kind) {
            if (kind == platform::AdKind::Interstitial) Networks().Load(platform::AdKind::Interstitial);
        });
        // Loads are retried for as long as they fail.
        networks.OnLoadFailed.Add(this, [this](platform::AdKind kind, const std::string&) {
            if (kind != platform::AdKind::Interstitial && kind != platform::AdKind::Banner) return;
            platform::Task& retry = kind == platform::AdKind::Interstitial ? interstitialRetry : bannerRetry;
            if (retry.IsRunning()) return;
            retry = platform::timers::After(*this, kRetrySeconds, [kind] { Networks().Load(kind); });
        });
    }
    networks.OnLoaded.Add(this, [noAds](platform::AdKind kind) {
        if (IsHeard(kind, noAds)) Diagnose(kind, "loaded");
    });
    networks.OnLoadFailed.Add(this, [noAds](platform::AdKind kind, const std::string& reason) {
        if (IsHeard(kind, noAds)) Diagnose(kind, "load failed", reason);
    });
    networks.OnOpened.Add(this, [noAds](platform::AdKind kind) {
        if (IsHeard(kind, noAds)) Diagnose(kind, "opened");
    });
    networks.OnShowFailed.Add(this, [noAds](platform::AdKind kind, const std::string& reason) {
        if (IsHeard(kind, noAds)) Diagnose(kind, "show failed", reason);
    });
    networks.OnClosed.Add(this, [noAds](platform::AdKind kind) {
        if (IsHeard(kind, noAds)) Diagnose(kind, "closed");
    });
    networks.OnImpression.Add(this, [](const platform::AdImpression& impression) {
        Diagnose(fmt::format("impression of {} from {}, {} USD", impression.format,
                             impression.network.empty() ? "no network" : impression.network, impression.revenue));
        if (!impression.network.empty()) AnalyticsRevenueAds::SendEvent(impression);
    });
    networks.Init(ServiceSettings::Get().mediationAppKey, platform::Preferences::Int(kAgreeGDPR) == kAgreed);
}

bool MediationController::IsLoadInterstitial() {
    return Networks().IsReady(platform::AdKind::Interstitial);
}

void MediationController::LoadInterstitial() {
    Networks().Load(platform::AdKind::Interstitial);
}

void MediationController::ShowInterstitial(const std::string& placement) {
    Networks().Show(platform::AdKind::Interstitial, placement);
}

bool MediationController::IsLoadRewardedAd() {
    return Networks().IsReady(platform::AdKind::Rewarded);
}

void MediationController::ShowRewardedAd(const std::string& placement) {
    Networks().Show(platform::AdKind::Rewarded, placement);
}

void MediationController::HideBanner() {
    Networks().HideBanner();
}

bool MediationController::ShowBanner() {
    Networks().Load(platform::AdKind::Banner);
    return true;
}

}  // namespace game
