#pragma once

#include <string>
#include <string_view>

#include "platform/scene/Component.h"
#include "platform/scene/Routine.h"
#include "services/ads/AdEnums.h"
#include "services/ads/AdManager.h"

namespace game {

/// The two ways in which a button asks for a rewarded video. Either way the reward callback alone decides whether to
/// grant: it runs only when a video has been watched.
class RewardedRequest {
public:
    static constexpr std::string_view kNoInternet = "No Internet!";
    static constexpr std::string_view kNoVideo = "No Video!";
    /// Game seconds between two tries of a patient request, and after which it gives up.
    static constexpr float kRetrySeconds = 0.5f;
    static constexpr float kGiveUpSeconds = 2.f;
    /// Game seconds after which the waiting overlay would hide by itself.
    static constexpr float kWaitingSeconds = 15.f;

    /// Asks once and tells the player when there is no network or nothing to show.
    static RewardAdStatus Ask(AdManager::OnRewarded reward, const std::string& placement);
    /// Asks behind the waiting overlay at once and then every `kRetrySeconds` until something shows, there is no
    /// network, or `kGiveUpSeconds` have passed. It runs on `host` and stops with it.
    static platform::Task AskPatiently(platform::Component& host, AdManager::OnRewarded reward, std::string placement);

private:
    static platform::Routine Poll(AdManager::OnRewarded reward, std::string placement);
};

}  // namespace game
