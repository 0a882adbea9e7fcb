/*
 * Abstract interface through which callers reach the ad service without depending on AdManager,
 * which implements it. Ad ids are passed as plain ints holding AdEnums::ShowType values.
 */
#pragma once

#include <functional>
#include <string>

#include "services/ads/AdEnums.h"

namespace game {

/// The ad facade that the service registry hands out.
class IAdsManager {
public:
    using Listener = std::function<void()>;
    using OnRewarded = std::function<void(int)>;

    virtual ~IAdsManager() = default;
    virtual void RegisterInterstitialListener(Listener onOpened, Listener onClosed, Listener onLeavingApplication,
                                              OnRewarded onGetReward) = 0;
    virtual void LoadInterstitial(int adsId, bool isRefresh) = 0;
    virtual bool ShowInterstitial(const std::string& placement, int adsId) = 0;
    // Same request as the overload above, but it also sets the listeners, which stay registered
    // until the next registration.
    virtual bool ShowInterstitial(const std::string& placement, int adsId, Listener onOpened, Listener onClosed,
                                  Listener onLeavingApplication, OnRewarded onGetReward) = 0;
    virtual bool HideInterstitial(int adsId) = 0;
    virtual bool IsInterstitialLoaded(int adsId) = 0;
    virtual bool OnBack() = 0;
    // `isAutoLog` has no default here, so calls through this interface must pass it; AdManager's
    // default applies only to calls made through that class.
    virtual RewardAdStatus ShowAdsReward(OnRewarded onRewarded, const std::string& placement, bool isAutoLog) = 0;
    virtual void RegisterBannerListener(Listener onOpened, Listener onClosed, Listener onLeavingApplication) = 0;
    virtual bool ShowBanner(int bannerId) = 0;
    virtual bool HideBanner(int bannerId) = 0;
    virtual int GetBannerWidth() const = 0;
    virtual int GetBannerHeight() const = 0;
};

}  // namespace game
