#pragma once

#include "content/kit/Asset.h"

namespace content {

/// The overlay of prey arrows, with the arrow that it copies as it needs.
class TrackerOverlay {
public:
    static constexpr std::string_view kFile = "screens/tracker.json";
    /// Canvas units of an arrow.
    static constexpr float kArrowSize = 70.f;

    /// Builds it below `parent`; it starts with the scene, so that its action is in the in-game state before the
    /// first match.
    static void Build(GameObject& parent);
};

}  // namespace content
