/*
 * AdManager calls Init as soon as it has found the back end, then checks the matching IsLoad
 * method before it shows an interstitial or rewarded video.
 */
#pragma once

#include <string>

namespace game {

/// The mediation back end behind the ad service.
class IMediationManager {
public:
    virtual ~IMediationManager() = default;
    virtual void Init() = 0;
    virtual bool IsLoadInterstitial() = 0;
    virtual void LoadInterstitial() = 0;
    virtual void ShowInterstitial(const std::string& placement) = 0;
    virtual bool IsLoadRewardedAd() = 0;
    virtual void LoadRewardedAd() = 0;
    virtual void ShowRewardedAd(const std::string& placement) = 0;
    virtual void HideBanner() = 0;
    virtual bool ShowBanner() = 0;
};

}  // namespace game
