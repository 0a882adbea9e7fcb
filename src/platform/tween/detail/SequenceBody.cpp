/*
 * Plays a sequence by turning its progress into a time on the timeline and sampling each part at
 * its own offset. Render first takes back the parts that the time has returned before, then steps
 * the others in the order they were added, using their phases to avoid showing finished ones
 * again. Reset readies the parts for another run, and OnEnding passes the end on to them.
 */
#include "platform/tween/detail/SequenceBody.h"

#include <algorithm>

namespace platform::detail {
void SequenceBody::Add(float at, std::shared_ptr<TweenBody> tween, std::function<void()> call) {
    Part part{at, std::move(tween), std::move(call)};
    lastStart = at;
    // A part at 2 with a span of 1.5 stretches the timeline to at least 3.5.
    duration = std::max(duration, at + part.Span());
    parts.push_back(std::move(part));
}

void SequenceBody::Render(float progress) {
    const float at = progress * duration;
    // Calls and completions run only on the way forward, so the returning loop of a yoyo shows
    // poses without them.
    const bool isBackward = at < shownAt;
    // Parts that the timeline went back before show their starts, the later ones first, so that where two parts move
    // the same thing the earlier start is what stays.
    for (auto part = parts.rbegin(); part != parts.rend(); ++part) {
        if (part->phase == Phase::Before || at >= part->at) continue;
        part->phase = Phase::Before;
        if (part->tween && part->tween->hasBegun && !part->tween->IsTargetGone()) part->tween->Reset();
    }
    for (size_t i = 0; i < parts.size() && !isDead; ++i) {
        Part& part = parts[i];
        const float span = part.Span();
        // A finished part is shown once, so that others may move its target afterwards.
        if (at < part.at || (part.phase == Phase::After && at >= part.at + span)) continue;
        if (!part.tween) {
            part.phase = Phase::After;
            if (!isBackward) RunCallback(part.call);
            continue;
        }
        TweenBody& tween = *part.tween;
        if (tween.IsTargetGone()) {
            part.phase = Phase::After;
            continue;
        }
        if (at < part.at + span) {
            part.phase = Phase::During;
            tween.Sample(at - part.at);
            continue;
        }
        part.phase = Phase::After;
        // Shows the exact end, even when a long frame jumps past it.
        tween.Sample(span);
        if (!isBackward) {
            tween.isComplete = true;
            RunCallback(tween.onComplete);
        }
    }
    shownAt = at;
}

void SequenceBody::Reset() {
    for (auto part = parts.rbegin(); part != parts.rend(); ++part) {
        if (part->phase == Phase::Before) continue;
        part->phase = Phase::Before;
        if (part->tween && part->tween->hasBegun && !part->tween->IsTargetGone()) part->tween->Reset();
    }
    for (Part& part : parts) {
        if (part.tween) part.tween->isComplete = false;
    }
    // Below 0, so that the next render counts as forward and a call at time 0 runs again.
    shownAt = -1.f;
    shownLoop = 0;
}

void SequenceBody::OnEnding() {
    for (Part& part : parts) {
        if (!part.tween) continue;
        if (part.tween->IsTargetGone()) {
            // Ends silently, without its kill callback.
            part.tween->isDead = true;
        } else {
            part.tween->End();
        }
    }
}

}  // namespace platform::detail
