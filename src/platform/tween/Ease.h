#pragma once

#include <cstdint>

namespace platform {

/// How a tween's progress runs from 0 to 1 over its time. "In" starts slowly, "Out" ends slowly.
enum class Ease : uint8_t {
    Linear = 0,
    InSine = 1,
    OutSine = 2,
    InOutSine = 3,
    InQuad = 4,
    OutQuad = 5,
    InOutQuad = 6,
    InCubic = 7,
    OutCubic = 8,
    InOutCubic = 9,
    InQuart = 10,
    OutQuart = 11,
    InOutQuart = 12,
    InQuint = 13,
    OutQuint = 14,
    InOutQuint = 15,
    InCirc = 16,
    OutCirc = 17,
    InOutCirc = 18,
    InBack = 19,   ///< Draws back below 0 before it goes.
    OutBack = 20,  ///< Overshoots 1 and settles.
    InOutBack = 21,
    OutElastic = 22,  ///< Overshoots and rings out.
    OutBounce = 23,   ///< Falls to 1 and bounces on it.
};

/// What every tween uses unless it is given another.
inline constexpr Ease kDefaultEase = Ease::OutQuad;

/// The eased progress for a share `t` of the time; exactly 0 at 0 and 1 at 1. Back and elastic eases leave [0, 1]
/// in between.
float Eased(Ease ease, float t);

}  // namespace platform
