#pragma once

#include "core/PlatformTypes.h"
#include "core/screen/UICanvas.h"
#include "platform/scene/Ref.h"
#include "platform/scene/Routine.h"
#include "platform/tween/Tween.h"

namespace game {

/// The lose screen: retry the level after an interstitial, or revive within a 10 s window for a rewarded video (free
/// and without a window on the first level). It acts once each time it opens.
class UiLose : public UICanvas {
public:
    /// Game seconds of the revive window, and of the wait between a granted revive and play.
    static constexpr float kReviveWindowSeconds = 10.f;
    static constexpr float kReviveDelay = 0.2f;
    /// The display level whose revive is free and has no window or retry.
    static constexpr int kFreeReviveLevel = 1;

    platform::Ref<platform::Button> btnRetry;
    platform::Ref<platform::Button> btnRevive;
    platform::Ref<platform::SpriteImage> imgSkipLevelBg;  ///< The revive window, filled from 0 to 1.
    platform::Ref<platform::GameObject> imgVideo;         ///< The video mark on the revive button.

    /// Opening lays out the revive window.
    void Show(bool isShown, bool isHideMain = true) override;
    /// The same level again, after an interstitial.
    void OnClickBtnRetry();
    /// A revive: free on the first level, else for a rewarded video while the window is open.
    void OnClickBtnRevive();
    /// The revive video was watched.
    void OnReward(int x);

private:
    void Awake() override;
    platform::Routine ReviveSoon();
    bool IsWindowOver() const;

    platform::Tween tween;
    /// Retried or revived since the screen opened: further taps and late rewards do nothing.
    bool hasActed = false;
};

}  // namespace game
