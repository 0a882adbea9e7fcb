#pragma once

#include <functional>
#include <memory>

#include "platform/tween/Tween.h"

namespace platform {

/// Tweens, pauses and calls laid out on one timeline, made by `tween::Sequence`. Its parts run on its clock and its
/// loops; each part begins, taking its start value, when the timeline reaches it. A part whose target is destroyed
/// drops out, and the rest goes on. Its ease defaults to linear, and shapes the whole timeline.
class Sequence : public Tween {
public:
    Sequence() = default;
    using Tween::Tween;

    /// Adds `tween` after everything so far. It must not have run yet, and from now on it belongs to this sequence.
    /// A move at a given speed has no known length and cannot be added.
    Sequence& Append(const Tween& tween);
    /// Adds `tween` at the start of the part last added, so that the two run together.
    Sequence& Join(const Tween& tween);
    /// Adds `tween` at `seconds` from the start of the timeline.
    Sequence& Insert(float seconds, const Tween& tween);
    /// A pause of `seconds` after everything so far.
    Sequence& AppendInterval(float seconds);
    /// A call after everything so far.
    Sequence& AppendCallback(std::function<void()> call);

private:
    Sequence& Add(float seconds, const Tween& tween);
};

}  // namespace platform
