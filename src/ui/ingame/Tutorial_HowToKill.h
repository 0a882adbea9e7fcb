#pragma once

#include <memory>

#include "core/PlatformTypes.h"
#include "core/flow/FSMAction.h"
#include "platform/scene/Component.h"
#include "platform/scene/Ref.h"
#include "platform/scene/Routine.h"
#include "platform/tween/Sequence.h"

namespace game {

/// The swipe hint of a level: a hand that sweeps across the screen, over and over while the level is in play.
class Tutorial_HowToKill : public platform::Component {
public:
    /// The hand's sweep, in canvas units from the middle.
    static constexpr float kSweepX = 200.f;
    static constexpr float kFarScale = 3.f;
    /// Game seconds between two sweeps.
    static constexpr float kRepeatPause = 2.f;

    /// Runs the hint while its state lasts.
    class ShowHowToKillAction : public FSMAction {
    public:
        static inline float delayFirstTime = 0.f;
        static inline float delayEachTime = 0.f;

        ShowHowToKillAction(FSMState& owner, Tutorial_HowToKill& hint) : FSMAction(owner), tutorialHowToKill(&hint) {}
        void OnEnter() override;
        void OnExit() override;

        platform::Ref<Tutorial_HowToKill> tutorialHowToKill;
        platform::Task repeatRoutine;
        platform::Sequence sequence;

    private:
        platform::Routine Repeat();
    };

    platform::Ref<platform::RectTransform> handRectTransform;
    platform::Ref<platform::SpriteImage> handImg;
    platform::Ref<platform::GameObject> text;
    std::unique_ptr<ShowHowToKillAction> action;

    /// The hand off to the left, large and clear.
    void ResetHand();

private:
    void Awake() override;
    void OnDestroy() override;
};

}  // namespace game
