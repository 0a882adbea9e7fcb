/*
 * Passes a button's wish for a rewarded video to AdManager and turns the returned status into what
 * the player sees. Ask makes one try and answers at once, while AskPatiently raises the waiting
 * overlay and lets the Poll routine repeat the try for a short time. Both go through Request and
 * share the popup helper, which does nothing when its canvas has no instance.
 */
#include "services/ads/RewardedRequest.h"

#include "platform/scene/Time.h"
#include "services/analytics/Analytics.h"
#include "ui/popup/PopupDialogCanvas.h"
#include "ui/popup/WaitingCanvas.h"

namespace game {

namespace {

RewardAdStatus Request(const AdManager::OnRewarded& reward, const std::string& placement, bool isAutoLog) {
    AdManager* ads = AdManager::Instance();
    // A missing ad manager counts as no video, so Ask tells the player and Poll keeps trying in
    // case one appears.
    return ads ? ads->ShowAdsReward(reward, placement, isAutoLog) : RewardAdStatus::NoVideoNoInterstitialReward;
}

void Tell(std::string_view message) {
    if (PopupDialogCanvas* popup = PopupDialogCanvas::Instance()) popup->Show(std::string(message));
}

void HideWaiting() {
    if (WaitingCanvas* waiting = WaitingCanvas::Instance()) waiting->Hide();
}

}  // namespace

RewardAdStatus RewardedRequest::Ask(AdManager::OnRewarded reward, const std::string& placement) {
    const RewardAdStatus status = Request(reward, placement, true);
    if (status == RewardAdStatus::NoVideoNoInterstitialReward) Tell(kNoVideo);
    if (status == RewardAdStatus::NoInternet) Tell(kNoInternet);
    return status;
}

platform::Task RewardedRequest::AskPatiently(platform::Component& host, AdManager::OnRewarded reward,
                                             std::string placement) {
    if (WaitingCanvas* waiting = WaitingCanvas::Instance()) waiting->Show("", nullptr, kWaitingSeconds);
    return host.StartRoutine(Poll(std::move(reward), std::move(placement)));
}

// Both arguments are taken by value because the coroutine outlives the call and needs them again
// at each try.
platform::Routine RewardedRequest::Poll(AdManager::OnRewarded reward, std::string placement) {
    float elapsed = 0.f;
    float sinceLastTry = 1.f;  // so that the first try is made at once
    while (elapsed < kGiveUpSeconds) {
        elapsed += platform::Time::Delta();
        sinceLastTry += platform::Time::Delta();
        // The comparison is strict and the count restarts from zero: with frames of 0.25 seconds,
        // tries fall at 0.25, 1.0 and 1.75 seconds.
        if (sinceLastTry > kRetrySeconds) {
            sinceLastTry = 0.f;
            const RewardAdStatus status = Request(reward, placement, false);
            if (status != RewardAdStatus::NoVideoNoInterstitialReward) {
                HideWaiting();
                if (status == RewardAdStatus::NoInternet) {
                    Tell(kNoInternet);
                    Analytics::LogEventByName(AdManager::kRewardNoInternet);
                    Analytics::LogEventByName(AdManager::kInterstitialNoInternet);
                }
                co_return;
            }
        }
        co_await platform::NextFrame();
    }
    HideWaiting();
    Tell(kNoVideo);
    Analytics::LogEventByName(AdManager::kNoReward);
    Analytics::LogEventByName(AdManager::kNoRewardNoInterstitial);
}

}  // namespace game
