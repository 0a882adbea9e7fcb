#pragma once

#include "core/PlatformTypes.h"
#include "core/screen/UICanvas.h"
#include "platform/scene/Ref.h"
#include "platform/scene/Routine.h"

namespace game {

/// The win screen: the level's coins, to collect plainly or multiplied.
class UiWin : public UICanvas {
public:
    /// Coins a bonus level multiplies by; other levels multiply by `kRatioBonusNormal`.
    static constexpr int kRatioBonusSpecial = 5;
    static constexpr int kRatioBonusNormal = 3;
    /// Game seconds before the win effect shows.
    static constexpr float kFxDelay = 0.5f;

    platform::Ref<platform::Button> btnCollectGold;
    platform::Ref<platform::Button> btnX3Coin;
    platform::Ref<platform::Text> txtCoin;
    platform::Ref<platform::Text> txtCoinBonus;
    platform::Ref<platform::GameObject> objFx;

    /// Takes the level's coins and lays the screen out for them.
    void Init(int gold);
    int Gold() const { return gold; }
    int RatioBonus() const { return ratioBonus; }

private:
    platform::Routine ShowFx();

    int gold = 0;
    int ratioBonus = kRatioBonusNormal;
};

}  // namespace game
