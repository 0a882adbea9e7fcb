/*
 * Maps a share of a tween's time to its progress. `Eased` settles both ends first and then picks a
 * curve; most families supply just their "in" curve, from which `Shaped` derives the other two,
 * while elastic and bounce are complete curves of their own.
 */
#include "platform/tween/Ease.h"

#include <cmath>

#include "platform/math/Math.h"

namespace platform {
namespace {

constexpr float kBackOvershoot = 1.70158f;
// Larger because `Shaped` halves the curve for an in-out ease, and the overshoot with it.
constexpr float kInOutBackOvershoot = kBackOvershoot * 1.525f;
constexpr float kElasticPeriod = 0.3f;  ///< Share of the time that one ring lasts.

float OutBounce(float t) {
    // Four falls, each a parabola that meets 1 and is a quarter as high as the one before.
    constexpr float kBounciness = 7.5625f, kSpan = 2.75f;
    if (t < 1.f / kSpan) return kBounciness * t * t;
    if (t < 2.f / kSpan) {
        // Centres `t` on the parabola's low point of 0.75; half a span to either side adds 0.25,
        // which meets 1.
        t -= 1.5f / kSpan;
        return kBounciness * t * t + 0.75f;
    }
    if (t < 2.5f / kSpan) {
        t -= 2.25f / kSpan;
        return kBounciness * t * t + 0.9375f;
    }
    t -= 2.625f / kSpan;
    return kBounciness * t * t + 0.984375f;
}

/// `in` mirrored into an out-ease and into the two halves of an in-out ease.
template <class In>
float Shaped(In in, int shape, float t) {
    switch (shape) {
        case 0: return in(t);
        case 1: return 1.f - in(1.f - t);
        // The halves meet at 0.5. For a square at 0.75, this is 1 - 0.25 / 2 = 0.875.
        default: return t < 0.5f ? in(2.f * t) / 2.f : 1.f - in(2.f - 2.f * t) / 2.f;
    }
}

}  // namespace

float Eased(Ease ease, float t) {
    // The curves need not hit their ends exactly: `OutElastic` would finish about 0.0005 off.
    if (t <= 0.f) return 0.f;
    if (t >= 1.f) return 1.f;
    // `OutQuad` is 5, so its shape is 4 % 3 = 1. New families that use `Shaped` must keep this
    // spacing.
    const int family = int(ease);
    // Past Linear, the eases come in threes: in, out, in-out.
    const int shape = (family - 1) % 3;
    switch (ease) {
        case Ease::Linear: return t;
        case Ease::InSine:
        case Ease::OutSine:
        case Ease::InOutSine: return Shaped([](float x) { return 1.f - std::cos(x * kPi / 2.f); }, shape, t);
        case Ease::InQuad:
        case Ease::OutQuad:
        case Ease::InOutQuad: return Shaped([](float x) { return x * x; }, shape, t);
        case Ease::InCubic:
        case Ease::OutCubic:
        case Ease::InOutCubic: return Shaped([](float x) { return x * x * x; }, shape, t);
        case Ease::InQuart:
        case Ease::OutQuart:
        case Ease::InOutQuart: return Shaped([](float x) { return x * x * x * x; }, shape, t);
        case Ease::InQuint:
        case Ease::OutQuint:
        case Ease::InOutQuint: return Shaped([](float x) { return x * x * x * x * x; }, shape, t);
        case Ease::InCirc:
        case Ease::OutCirc:
        case Ease::InOutCirc: return Shaped([](float x) { return 1.f - std::sqrt(1.f - x * x); }, shape, t);
        case Ease::InBack:
        case Ease::OutBack:
            return Shaped([](float x) { return x * x * ((kBackOvershoot + 1.f) * x - kBackOvershoot); }, shape, t);
        case Ease::InOutBack:
            return Shaped([](float x) { return x * x * ((kInOutBackOvershoot + 1.f) * x - kInOutBackOvershoot); },
                          shape, t);
        case Ease::OutElastic:
            // The sine starts a quarter period back, at -1, which cancels the 1 at time 0.
            return std::pow(2.f, -10.f * t) * std::sin((t - kElasticPeriod / 4.f) * 2.f * kPi / kElasticPeriod) + 1.f;
        case Ease::OutBounce: return OutBounce(t);
    }
    return t;
}

}  // namespace platform
