#pragma once

#include <string>

#include "platform/scene/Component.h"
#include "platform/scene/Routine.h"
#include "services/ads/IMediationManager.h"

namespace game {

/// The mediation back end of the ad service, on the first child of its object: rewarded videos, interstitials and the
/// bottom banner from the platform's ad networks. A watched video is the only reward it reports, always with 1.
class MediationController : public platform::Component, public IMediationManager {
public:
    /// Game seconds before a failed interstitial or banner load is tried again.
    static constexpr float kRetrySeconds = 1.f;

    /// Starts the networks with the player's consent and subscribes to their reports; without "NoAds" the banner and
    /// the first interstitial load once they are up.
    void Init() override;
    bool IsLoadInterstitial() override;
    void LoadInterstitial() override;
    void ShowInterstitial(const std::string& placement) override;
    bool IsLoadRewardedAd() override;
    /// Rewarded videos load by themselves.
    void LoadRewardedAd() override {}
    void ShowRewardedAd(const std::string& placement) override;
    void HideBanner() override;
    /// Asks for the banner, which shows itself once loaded.
    bool ShowBanner() override;

    /// A reward has been reported.
    bool IsCompeleteAds() const { return isCompeleteAds; }

private:
    /// The networks hear when the application pauses and resumes.
    void Awake() override;

    bool isCompeleteAds = false;
    bool isStarted = false;
    /// One pending retry for each kind, so that failures do not pile up retries.
    platform::Task interstitialRetry;
    platform::Task bannerRetry;
};

}  // namespace game
