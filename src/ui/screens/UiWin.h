#pragma once

#include "core/PlatformTypes.h"
#include "core/screen/UICanvas.h"
#include "platform/scene/Ref.h"
#include "platform/scene/Routine.h"

namespace game {

class ForceBar;

/// The win screen: the level's coins, collected plainly (with an interstitial) or multiplied by the bar's value after a
/// rewarded video, and then on to the next level. It acts once each time it opens.
class UiWin : public UICanvas {
public:
    /// Coins a bonus level multiplies by; other levels multiply by `kRatioBonusNormal`.
    static constexpr int kRatioBonusSpecial = 5;
    static constexpr int kRatioBonusNormal = 3;
    /// Game seconds before the win effect shows, the rating prompt opens and the next level loads.
    static constexpr float kFxDelay = 0.5f;
    static constexpr float kRatePromptDelay = 0.5f;
    static constexpr float kLeaveDelay = 0.5f;
    /// Display levels that ask for a rating; after the last the screen never asks again.
    static constexpr int kFirstRateLevel = 4;
    static constexpr int kLastRateLevel = 7;
    /// The display level, after the win, whose collect shows no interstitial.
    static constexpr int kNoInterstitialLevel = 3;

    platform::Ref<platform::Button> btnCollectGold;
    platform::Ref<platform::Button> btnX3Coin;
    platform::Ref<ForceBar> forceBar;
    platform::Ref<platform::Text> txtValue;      ///< The live multiplied amount.
    platform::Ref<platform::Text> txtCoin;       ///< The collect label.
    platform::Ref<platform::Text> txtCoinBonus;  ///< The level's coins times `ratioBonus`.
    platform::Ref<platform::GameObject> objFx;

    /// Takes the level's coins and lays the screen out for them.
    void Init(int gold);
    /// Collect: the coins once, then the next level after an interstitial.
    void OnClickBtnNoThank();
    /// Stops the bar and asks for the multiplier video.
    void OnClickBtnX3Coin();
    /// The multiplier video was watched: the coins times the bar's value, then the next level.
    void OnRewardVideo(int x);
    int Gold() const { return gold; }
    int RatioBonus() const { return ratioBonus; }

private:
    void Awake() override;
    void Update() override;
    platform::Routine ShowFx();
    platform::Routine AskForRating();
    platform::Routine GoToLobby(bool isInterstitial);

    int gold = 0;
    int ratioBonus = kRatioBonusNormal;
    /// Collected or multiplied since the screen opened: further taps and late rewards do nothing.
    bool hasActed = false;
};

}  // namespace game
