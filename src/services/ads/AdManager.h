#pragma once

#include <functional>
#include <string>
#include <string_view>

#include "platform/scene/Application.h"
#include "platform/scene/Component.h"
#include "services/ads/AdEnums.h"
#include "services/ads/IAdsManager.h"

namespace game {

class IMediationManager;

/// The one entry point for ads, made in the splash scene and kept across loads. It drives the mediation back end on its
/// first child object, and is the registry's ad facade. Only a rewarded video's reward report reaches a caller's reward
/// callback, with 1.
class AdManager : public platform::Component, public IAdsManager {
public:
    /// Null when there is none.
    static AdManager* Instance() { return platform::AppState<Slot>().instance.Get(); }

    /// Passed to a rewarded request's callback by the back end.
    using OnRewarded = IAdsManager::OnRewarded;
    using Listener = IAdsManager::Listener;

    /// Outcome events of rewarded requests.
    static constexpr std::string_view kRewardNoInternet = "Monetize_reward_no_internet";
    static constexpr std::string_view kInterstitialNoInternet = "Monetize_interstitial_no_internet";
    static constexpr std::string_view kNoReward = "Monetize_no_reward";
    static constexpr std::string_view kNoInterstitial = "Monetize_no_interstitial";
    static constexpr std::string_view kNoRewardNoInterstitial = "Monetize_no_reward_no_interstitial";

    std::function<void()> onLoaded;
    std::function<void(const std::string&)> onFailedToLoad;
    std::function<void()> onOpening;
    std::function<void()> onClosed;
    std::function<void()> onLeavingApplication;
    OnRewarded onGetReward;

    IMediationManager* Mediation() const { return mediation; }

    /// Takes the back end from the first child object and starts it. Once, at start-up.
    void Init();
    /// A rewarded video for `placement`, an interstitial in its place, or neither; logs the watch when `isAutoLog`.
    RewardAdStatus ShowAdsReward(OnRewarded onRewarded, const std::string& placement, bool isAutoLog = true) override;
    /// True when the ad of `adsId` (an `AdEnums::ShowType` value) was shown.
    bool ShowInterstitial(const std::string& placement, int adsId) override;
    bool ShowInterstitial(const std::string& placement, int adsId, Listener onOpened, Listener onClosed,
                          Listener onLeavingApplication, OnRewarded onGetReward) override;
    void RegisterInterstitialListener(Listener onOpened, Listener onClosed, Listener onLeavingApplication,
                                      OnRewarded onGetReward) override;
    /// Asks the back end to load the ad when it is not loaded.
    bool IsInterstitialLoaded(int adsId) override;
    bool HideInterstitial(int adsId) override;
    /// A rewarded video is loaded; otherwise an interstitial is asked for.
    bool IsReady();
    bool ShowBanner(int bannerId) override;
    bool HideBanner(int bannerId) override;
    int GetBannerWidth() const override { return 1; }
    int GetBannerHeight() const override { return 1; }
    /// Banner reports do not reach the game.
    void RegisterBannerListener(Listener, Listener, Listener) override {}
    /// Not offered: a `std::logic_error`.
    void LoadInterstitial(int adsId, bool isRefresh) override;
    /// Not offered: a `std::logic_error`.
    bool OnBack() override;

private:
    struct Slot {
        platform::Ref<AdManager> instance;
    };

    void Awake() override;
    void OnDestroy() override;

    IMediationManager* mediation = nullptr;
};

}  // namespace game
