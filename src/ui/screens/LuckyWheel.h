#pragma once

#include <vector>

#include "core/PlatformTypes.h"
#include "core/screen/UICanvas.h"
#include "platform/math/Math.h"
#include "platform/scene/Ref.h"
#include "platform/scene/Routine.h"

namespace game {

class ItemFreeReward;
class RewardLuckyWheel;

/// The lucky wheel: eight slots, a free spin every 7 hours, video spins at any time, and a bar of spin-count milestones
/// that hand out items. Coins are paid at once; items are unlocked at once and announced in the reward dialog.
class LuckyWheel : public UICanvas {
public:
    static constexpr int NUMBER_ROTATE_AROUND = 5;  ///< Whole turns per spin.
    static constexpr int NUMBER_PIECE_OF_WHEEL = 8;
    static constexpr float TIME_ROTATE = 3.f;           ///< Seconds per spin.
    static constexpr float kFreeSpinSeconds = 25200.f;  ///< From one free spin to the next.
    static constexpr int kMilestoneSpins = 20;          ///< The spin count at the milestone bar's right end.
    static constexpr std::string_view kCoinAnalytic = "lucky_wheel";

    platform::Ref<platform::GameObject> wheel;  ///< Turned about its z axis.
    platform::Ref<platform::Button> btnFreeSpin;
    platform::Ref<platform::Button> btnVideoSpin;
    std::vector<platform::Ref<RewardLuckyWheel>> listItemRewards;  ///< One per slot.
    std::vector<platform::Ref<ItemFreeReward>> listItemFreeSpin;   ///< One per milestone.
    platform::Ref<platform::RectTransform> rectPointNumberWatchVideoSpin;
    platform::Ref<platform::Text> txtNumberWatchVideo;
    platform::Ref<platform::SpriteImage> imgBarProcessWatchVideo;
    platform::Ref<platform::GameObject> txtFreeSpin;
    platform::Ref<platform::GameObject> objClockFreeSpin;
    platform::Ref<platform::Text> txtClockFreeSpin;
    float WidthBar = 767.f;  ///< Canvas units of the milestone bar.

    /// Opening initialises the wheel.
    void Show(bool isShown, bool isHideMain = true) override;
    /// Closes with a click.
    void OnBackPressed() override;
    /// Labels, milestones and the free-spin state.
    void Init();
    void OnClickBtnFreeSpin();
    /// Asks patiently for a video spin.
    void OnClickBtnVideoSpin();
    void OnRewardVideo(int x);
    void StartRotateWheel(bool isFree);
    void OnCompleteRotate();
    /// The end angles of a spin: slot `NUMBER_PIECE_OF_WHEEL - indexPrize` after the whole turns.
    static platform::Vec3 CalculateAngle(int indexPrize);
    int SlotWheel() const { return slotWheel; }
    float TotalTimeReset() const { return totalTimeReset; }

private:
    void Start() override;
    void Update() override;
    void ShowClock();
    void SetFreeSpinReady();

    int slotWheel = 0;
    platform::Vec3 angleTarget{0.f};
    float totalTimeReset = 0.f;
    bool isCoutdown = false;
    float _time = 0.f;
};

}  // namespace game
