#pragma once

#include "content/kit/Asset.h"
#include "content/levels/Placement.h"

namespace content {

/// The hints of a lesson level, on a canvas of the level scene: the overlay that shows where to walk and where to
/// look from the countdown until the first touch, with a hand that traces a push of the thumb stick until the player
/// first walks; and the swipe hint, a hand that sweeps across the look area, over and over, above a line of advice
/// while the match is in play. The level file gives the words, each for its own lesson.
///
///     {"kind": "hints", "move": "DRAG HERE TO WALK", "look": "SWIPE HERE TO LOOK", "swipe": "AIM AT A KILLER"}
class LessonHints {
public:
    static constexpr std::string_view kFile = "screens/hints.json";
    /// Pixels of the side of the hand picture.
    static constexpr int kHandPixels = 128;

    /// The placer of the kind "hints".
    static void Place(const Placement& placement);
};

}  // namespace content
