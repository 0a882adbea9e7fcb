/*
 * Raises an image's fill frame by frame in a routine, and leaves it full whether the routine ends
 * or is cut short.
 */
#include "ui/ingame/TweenFillAmount.h"

#include "platform/scene/GameObject.h"
#include "platform/scene/Time.h"
#include "platform/widgets/SpriteImage.h"

namespace game {

void TweenFillAmount::Start() {
    img = Node().Get<platform::SpriteImage>();
}

void TweenFillAmount::Tween(float duration) {
    StartRoutine(Fill(duration));
}

platform::Routine TweenFillAmount::Fill(float duration) {
    float t = 0.f;
    // A duration of 0 skips the loop, and with it the division.
    while (t < duration) {
        t += platform::Time::Delta();
        // The last step can pass 1: 2.1 of 2 seconds asks for 1.05, which the line after the loop
        // corrects.
        if (img) img->SetFillAmount(t / duration);
        co_await platform::NextFrame();
    }
    if (img) img->SetFillAmount(1.f);
}

void TweenFillAmount::OnDisable() {
    StopAllRoutines();
    if (img) img->SetFillAmount(1.f);
}

}  // namespace game
