#pragma once

#include "core/PlatformTypes.h"
#include "platform/scene/Component.h"
#include "platform/scene/Ref.h"
#include "platform/tween/Tween.h"
#include "ui/screens/DailyGift.h"

namespace game {

/// The lobby's daily-gift button: "Free!" and a pulse while a gift is ready, the countdown to the next one otherwise.
class DailyGiftUI : public platform::Component {
public:
    static constexpr std::string_view kFree = "Free!";
    /// Coins of a gift: from the first up to, not including, the second.
    static constexpr int kMinCoins = 200;
    static constexpr int kMaxCoins = 500;

    platform::Ref<platform::Button> btnReward;
    platform::Ref<platform::Text> timer;
    platform::Ref<platform::GameObject> glow;
    platform::Ref<platform::GameObject> pulse;  ///< What the ready gift's pulse scales.

    /// The countdown text of `seconds`: "1h 5m", "4m 59s" or "7s".
    static std::string FormatTime(int seconds);
    /// Takes the gift and offers its coins in the reward dialog.
    void OnClickBtnReward();

private:
    void Start() override;
    void Update() override;
    void UpdateTime();
    void SetPulse(bool isPlaying);

    DailyGift dailyGift;
    platform::Tween scaleAnim;
};

}  // namespace game
