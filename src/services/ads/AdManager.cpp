/*
 * Answers ad requests by asking the mediation back end what is loaded, showing it if it can and
 * otherwise asking for a load. Awake registers the service, and Init must follow before a video,
 * interstitial or banner can be shown, since `mediation` is null until then. Rewarded requests try
 * a video, then an interstitial, and end in the same show path as plain requests. The callbacks
 * sit in one set of members, which a new registration replaces as a whole.
 */
#include "services/ads/AdManager.h"

#include <exception>
#include <stdexcept>

#include <fmt/format.h>

#include "platform/outside/Reachability.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Log.h"
#include "platform/scene/SceneManager.h"
#include "services/ads/IMediationManager.h"
#include "services/ads/SdkManager.h"
#include "services/analytics/Analytics.h"

namespace game {

void AdManager::Awake() {
    auto& slot = platform::AppState<Slot>();
    // A second instance destroys its own object before it touches the slot or the registry, so the
    // first one stays in charge.
    if (slot.instance) {
        platform::Destroy(Node());
        return;
    }
    slot.instance = this;
    // The class has two bases, so the cast picks the IAdsManager part, whose address can differ
    // from `this`; OnDestroy passes the same pointer.
    SdkManager::Instance().RegisterService(ServiceType::ADVERTISEMENT, static_cast<IAdsManager*>(this));
    platform::Scenes().KeepAcrossLoads(Node().Root());
}

void AdManager::OnDestroy() {
    SdkManager::Instance().UnregisterService(ServiceType::ADVERTISEMENT, static_cast<IAdsManager*>(this));
}

void AdManager::Init() {
    // The back end belongs to the child object and is only borrowed here; with no child the
    // pointer stays null and requests report that nothing is available.
    mediation = Node().ChildCount() > 0 ? Node().Child(0).Get<IMediationManager>() : nullptr;
    if (mediation) mediation->Init();
}

RewardAdStatus AdManager::ShowAdsReward(OnRewarded onRewarded, const std::string& placement, bool isAutoLog) {
    if (!platform::Reachability::Instance().IsReachable()) {
        if (isAutoLog) {
            Analytics::LogEventByName(kRewardNoInternet);
            Analytics::LogEventByName(kInterstitialNoInternet);
        }
        return RewardAdStatus::NoInternet;
    }
    // The reward comes after this call has returned, so the listeners below capture copies of the
    // placement and the callback.
    OnRewarded listener;
    int adsId = int(AdEnums::ShowType::VIDEO_REWARD);
    RewardAdStatus status = RewardAdStatus::ShowVideoReward;
    if (IsReady()) {
        listener = [placement, onRewarded](int value) {
            Analytics::LogEventWatchVideo(placement);
            if (onRewarded) onRewarded(value);
        };
    } else {
        if (isAutoLog) Analytics::LogEventByName(kNoReward);
        if (!mediation || !mediation->IsLoadInterstitial()) {
            if (isAutoLog) {
                Analytics::LogEventByName(kNoInterstitial);
                Analytics::LogEventByName(kNoRewardNoInterstitial);
            }
            return RewardAdStatus::NoVideoNoInterstitialReward;
        }
        // The back end reports rewards for videos alone, so this listener is only kept in case one arrives.
        listener = [onRewarded](int value) {
            if (onRewarded) onRewarded(value);
        };
        adsId = int(AdEnums::ShowType::INTERSTITIAL);
        status = RewardAdStatus::ShowInterstitialReward;
    }
    // Null for the first three listeners clears what an earlier request left there, so its
    // callbacks do not fire for this ad.
    ShowInterstitial(placement, adsId, nullptr, nullptr, nullptr, std::move(listener));
    return status;
}

bool AdManager::ShowInterstitial(const std::string& placement, int adsId) {
    if (!IsInterstitialLoaded(adsId)) return false;
    // `mediation` is not null in the two show cases, because IsInterstitialLoaded returns false
    // for them without a back end. The default is reached by NO_AD alone, which counts as shown.
    switch (AdEnums::ShowType(adsId)) {
        case AdEnums::ShowType::VIDEO_REWARD: mediation->ShowRewardedAd(placement); return true;
        case AdEnums::ShowType::INTERSTITIAL: mediation->ShowInterstitial(placement); return true;
        default: return true;
    }
}

// Registers before showing, because a NO_AD request calls `onClosed` during the load check: with
// id 0 the new listener runs at once and the result is true.
bool AdManager::ShowInterstitial(const std::string& placement, int adsId, Listener onOpened, Listener onClosed,
                                 Listener onLeavingApplication, OnRewarded onGetReward) {
    // The listeners go to whichever facade the registry holds, which is this service unless another came first.
    IAdsManager* facade = SdkManager::Instance().AdsManager();
    (facade ? *facade : static_cast<IAdsManager&>(*this))
        .RegisterInterstitialListener(std::move(onOpened), std::move(onClosed), std::move(onLeavingApplication),
                                      std::move(onGetReward));
    return ShowInterstitial(placement, adsId);
}

void AdManager::LoadInterstitial(int, bool) {
    throw std::logic_error("AdManager::LoadInterstitial is not implemented");
}

bool AdManager::OnBack() {
    throw std::logic_error("AdManager::OnBack is not implemented");
}

void AdManager::RegisterInterstitialListener(Listener onOpened, Listener onClosed, Listener onLeavingApplication,
                                             OnRewarded onGetReward) {
    onOpening = std::move(onOpened);
    // The parameters hide the members of the same name, hence `this->`.
    this->onClosed = std::move(onClosed);
    this->onLeavingApplication = std::move(onLeavingApplication);
    this->onGetReward = std::move(onGetReward);
}

bool AdManager::IsInterstitialLoaded(int adsId) {
    switch (AdEnums::ShowType(adsId)) {
        case AdEnums::ShowType::VIDEO_REWARD:
            if (!mediation) return false;
            if (mediation->IsLoadRewardedAd()) return true;
            // The load only helps a later call; this one still answers false.
            mediation->LoadRewardedAd();
            return false;
        case AdEnums::ShowType::INTERSTITIAL:
            if (!mediation) return false;
            if (mediation->IsLoadInterstitial()) return true;
            mediation->LoadInterstitial();
            return false;
        case AdEnums::ShowType::NO_AD:
            if (onClosed) onClosed();
            return true;
        default: return false;
    }
}

bool AdManager::HideInterstitial(int) {
    return false;
}

bool AdManager::IsReady() {
    // Without a back end (before start-up has set it) there is no ad of any kind.
    if (!mediation) return false;
    if (mediation->IsLoadRewardedAd()) return true;
    mediation->LoadInterstitial();
    return false;
}

bool AdManager::ShowBanner(int) {
    if (!mediation) return false;
    // A standard exception from the back end becomes a warning and false, so a failed banner does
    // not interrupt the caller.
    try {
        return mediation->ShowBanner();
    } catch (const std::exception& error) {
        platform::Log::Warning(fmt::format("The banner could not be shown: {}", error.what()));
        return false;
    }
}

bool AdManager::HideBanner(int) {
    if (mediation) mediation->HideBanner();
    return true;
}

}  // namespace game
