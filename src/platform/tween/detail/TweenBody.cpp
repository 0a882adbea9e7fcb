#include "platform/tween/detail/TweenBody.h"

#include <algorithm>
#include <cmath>

#include "platform/math/Math.h"
#include "platform/scene/Log.h"

namespace platform::detail {

void RunCallback(const std::function<void()>& call) {
    if (!call) return;
    // A copy, since the call may replace the callback that it runs from.
    std::function<void()> copy = call;
    Guarded(copy);
}
float TweenBody::Span() const {
    if (loops < 0 && duration > 0.f) return kInfinity;
    return delay + duration * float(std::max(loops, 1));
}

void TweenBody::EnsureBegun() {
    if (hasBegun) return;
    hasBegun = true;
    Begin();
}

float TweenBody::Progress(int loop, float share) const {
    const bool isReturning = loopType == LoopType::Yoyo && loop % 2 == 1;
    return Eased(ease, isReturning ? 1.f - share : share);
}

void TweenBody::Advance(float seconds) {
    time += seconds;
    // A move at a given speed knows its span only once it has begun.
    if (time >= delay) EnsureBegun();
    const float span = Span();
    const bool isFinished = time >= span;
    if (isFinished) time = span;
    Sample(time);
    if (isFinished && !isDead && !isComplete) Complete(false);
}

void TweenBody::Sample(float seconds) {
    if (seconds < delay) return;
    EnsureBegun();
    if (duration <= 0.f) {
        Render(1.f);
        return;
    }
    const float local = seconds - delay;
    int loop = int(std::floor(local / duration));
    if (loops >= 0) loop = std::min(loop, std::max(loops, 1) - 1);
    const float share = Clamp01(local / duration - float(loop));
    if (loop > shownLoop) {
        // The loop that was left shows its end first, so that a sequence makes every call of it.
        shownLoop = std::max(shownLoop, loop - 1);
        Render(Progress(shownLoop, 1.f));
        if (isDead) return;
        if (loopType == LoopType::Restart) Reset();
    }
    shownLoop = loop;
    Render(Progress(loop, share));
}

void TweenBody::Reset() {
    shownLoop = 0;
    if (hasBegun) Render(Progress(0, 0.f));
}

void TweenBody::Kill(bool complete) {
    if (isDead) return;
    if (IsTargetGone()) {
        isDead = true;
        return;
    }
    if (!complete || isComplete) {
        End();
        return;
    }
    const float span = Span();
    if (std::isinf(span)) {
        EnsureBegun();
        Render(1.f);
    } else {
        time = span;
        Sample(span);
    }
    if (!isDead) Complete(true);
}

void TweenBody::Complete(bool thenKill) {
    isComplete = true;
    RunCallback(onComplete);
    if (isDead || !isComplete) return;  // killed or restarted from its own callback
    if (thenKill || isAutoKill) {
        End();
    } else {
        isPaused = true;
    }
}

void TweenBody::End() {
    if (isDead) return;
    isDead = true;
    OnEnding();
    RunCallback(onKill);
}

}  // namespace platform::detail
