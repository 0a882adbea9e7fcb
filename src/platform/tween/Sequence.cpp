/*
 * Lays out a sequence by handing its parts to the `SequenceBody` with a start time: the current
 * end for `Append`, the last part's start for `Join`. Changes pass through `Timeline`, which
 * throws once the sequence has ended or begun, so the layout must be complete before it first
 * runs.
 */
#include "platform/tween/Sequence.h"

#include <stdexcept>

#include "platform/tween/detail/SequenceBody.h"

namespace platform {
namespace {

detail::SequenceBody& Timeline(detail::TweenBody* body) {
    auto* timeline = dynamic_cast<detail::SequenceBody*>(body);
    if (!timeline) throw std::logic_error("the sequence has ended");
    if (timeline->hasBegun) throw std::logic_error("a sequence cannot grow once it has begun");
    return *timeline;
}

}  // namespace

Sequence& Sequence::Append(const Tween& tween) {
    return Add(Timeline(Body()).duration, tween);
}

Sequence& Sequence::Join(const Tween& tween) {
    return Add(Timeline(Body()).lastStart, tween);
}

Sequence& Sequence::Insert(float seconds, const Tween& tween) {
    return Add(std::max(seconds, 0.f), tween);
}

Sequence& Sequence::AppendInterval(float seconds) {
    detail::SequenceBody& timeline = Timeline(Body());
    // The pause counts as the last part: after 2 seconds, a pause of 1 leaves `lastStart` at 2,
    // and a following `Join` starts along with the pause.
    timeline.lastStart = timeline.duration;
    timeline.duration += std::max(seconds, 0.f);
    return *this;
}

Sequence& Sequence::AppendCallback(std::function<void()> call) {
    detail::SequenceBody& timeline = Timeline(Body());
    timeline.Add(timeline.duration, nullptr, std::move(call));
    return *this;
}

Sequence& Sequence::Add(float seconds, const Tween& tween) {
    detail::SequenceBody& timeline = Timeline(Body());
    const std::shared_ptr<detail::TweenBody> part = tween.body.lock();
    if (!part || !tween.Body()) throw std::invalid_argument("only a live tween can join a sequence");
    if (part.get() == &timeline || part->isNested || part->hasBegun || part->time > 0.f) {
        throw std::invalid_argument("a tween joins a sequence before it has run, and joins only one");
    }
    if (part->isSpeedBased) throw std::invalid_argument("a move at a given speed has no length to lay out");
    part->isNested = true;
    // An endless part would leave no end for `Append` to build on, so it runs once.
    if (part->loops < 0) part->loops = 1;
    timeline.Add(seconds, part, nullptr);
    return *this;
}

}  // namespace platform
