/*
 * Ties a looping hand animation to the in-game state. `Awake` registers an action with that state;
 * entering the state builds one sequence and starts a routine that replays it, and leaving stops
 * both and resets the hand. The component owns the action and the state works with a reference to
 * it, so the action has to be removed before the component goes.
 */
#include "ui/ingame/Tutorial_HowToKill.h"

#include "core/flow/FSMState.h"
#include "core/flow/GameFSM.h"
#include "core/flow/GameManager.h"
#include "core/shared/Yielders.h"
#include "platform/input/Input.h"
#include "platform/scene/GameObject.h"
#include "platform/tween/Tweens.h"
#include "platform/widgets/RectTransform.h"
#include "platform/widgets/SpriteImage.h"
#include "ui/UiController.h"

namespace game {

namespace {

constexpr float kGrowSeconds = 0.7f;
constexpr float kHoldSeconds = 0.3f;
constexpr float kSweepSeconds = 1.f;

platform::Tween FadeTo(platform::SpriteImage& image, float alpha, float seconds) {
    // The closures test this reference at each call: when it is empty, reads give 0 and writes are
    // dropped.
    const platform::Ref<platform::SpriteImage> held(image);
    return platform::tween::To(
        image, [held] { return held ? held->color.a : 0.f; },
        [held](float value) {
            if (held) held->color.a = value;
        },
        alpha, seconds);
}

platform::Tween MoveXTo(platform::RectTransform& rect, float x, float seconds) {
    const platform::Ref<platform::RectTransform> held(rect);
    return platform::tween::To(
        rect, [held] { return held ? held->AnchoredPosition().x : 0.f; },
        [held](float value) {
            // Only x is driven; y is read again at each step, so a change made to it elsewhere is
            // kept.
            if (held) held->SetAnchoredPosition({value, held->AnchoredPosition().y});
        },
        x, seconds);
}

}  // namespace

void Tutorial_HowToKill::Awake() {
    GameManager* root = GameManager::Instance();
    if (!root || !root->GameStateController().inGameState) return;
    action = std::make_unique<ShowHowToKillAction>(*root->GameStateController().inGameState, *this);
    root->GameStateController().inGameState->AddAction(*action);
}

void Tutorial_HowToKill::OnDestroy() {
    GameManager* root = GameManager::Instance();
    if (action && root && root->GameStateController().inGameState) {
        // `Repeat` uses the action's members, so it must not resume once the action is freed.
        action->repeatRoutine.Stop();
        root->GameStateController().inGameState->RemoveAction(*action);
    }
}

void Tutorial_HowToKill::ResetHand() {
    if (handRectTransform) {
        // These values are the sequence's starting pose: x at -200, scale 3 and alpha 0. Change
        // them together with the steps in `OnEnter`, or the replays will jump.
        handRectTransform->SetAnchoredPosition({-kSweepX, handRectTransform->AnchoredPosition().y});
        handRectTransform->Node().SetLocalScale(platform::Vec3(kFarScale));
    }
    if (handImg) handImg->color = platform::Color{1.f, 1.f, 1.f, 0.f};
}

void Tutorial_HowToKill::ShowHowToKillAction::OnEnter() {
    Tutorial_HowToKill* hint = tutorialHowToKill.Get();
    if (!hint || !hint->handRectTransform || !hint->handImg) return;
    hint->ResetHand();
    if (GameManager* root = GameManager::Instance(); root && root->uiController) {
        root->uiController->ActiveTutHand(false);
    }
    if (hint->text) hint->text->SetActive(true);
    platform::GameObject& hand = hint->handRectTransform->Node();
    sequence = platform::tween::Sequence(*hint);
    // `Join` runs beside the step before it, while `Append` waits for that step to end. The hand
    // shrinks from 3 to 1 as it fades in (0.7 s), holds (0.3 s), sweeps from -200 to 200 (1 s),
    // then grows and fades out (0.7 s), 2.7 s in all. The last step takes no time and puts the
    // unseen hand back at the left.
    sequence.Append(platform::tween::Scale(hand, 1.f, kGrowSeconds).SetEase(platform::Ease::InCubic))
        .Join(FadeTo(*hint->handImg, 1.f, kGrowSeconds).SetEase(platform::Ease::InCubic))
        .AppendInterval(kHoldSeconds)
        .Append(MoveXTo(*hint->handRectTransform, kSweepX, kSweepSeconds).SetEase(platform::Ease::InOutQuad))
        .Append(platform::tween::Scale(hand, kFarScale, kGrowSeconds).SetEase(platform::Ease::OutCubic))
        .Join(FadeTo(*hint->handImg, 0.f, kGrowSeconds).SetEase(platform::Ease::OutCubic))
        .Append(MoveXTo(*hint->handRectTransform, -kSweepX, 0.f));
    // Kept alive to be played again.
    sequence.SetAutoKill(false);
    // Playback is left to `Repeat`, which restarts the sequence for each pass.
    sequence.Pause();
    repeatRoutine = hint->StartRoutine(Repeat());
}

platform::Routine Tutorial_HowToKill::ShowHowToKillAction::Repeat() {
    for (;;) {
        if (platform::Input::WasPointerReleased()) co_return;
        sequence.Restart();
        sequence.Play();
        // The wait covers the pass itself and the pause after it: 2.7 + 2 = 4.7 seconds from one
        // start to the next.
        co_await Yielders::Get(sequence.Duration() + kRepeatPause);
    }
}

void Tutorial_HowToKill::ShowHowToKillAction::OnExit() {
    // The routine stops first, since it would otherwise restart a killed sequence. Both calls come
    // before the hint is tested because they concern only the action's own members.
    repeatRoutine.Stop();
    sequence.Kill(false);
    Tutorial_HowToKill* hint = tutorialHowToKill.Get();
    if (!hint) return;
    if (hint->text) hint->text->SetActive(false);
    hint->ResetHand();
}

}  // namespace game
