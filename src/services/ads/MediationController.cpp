#include "services/ads/MediationController.h"

#include "core/data/PlayerDataManager.h"
#include "platform/outside/Mediation.h"
#include "platform/scene/Application.h"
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
        if (IsNoAds()) return;
        Networks().Load(platform::AdKind::Banner);
        Networks().Load(platform::AdKind::Interstitial);
    });
    networks.OnRewarded.Add(this, [this](const std::string&) {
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
    networks.OnImpression.Add(this, [](const platform::AdImpression& impression) {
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
