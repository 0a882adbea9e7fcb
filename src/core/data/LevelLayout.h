#pragma once

#include <cstdint>
#include <optional>

#include "core/data/DataLevel.h"

namespace game {

/// Where each kind of level lies in the build list: from its start index up to the next kind's start, the normal
/// levels up to the last scene. A negative start index means that kind is absent.
struct LevelLayout {
    int32_t buildCount = 0;
    int32_t bonusStartIndex = -1;
    int32_t tutorialStartIndex = -1;
    int32_t levelStartIndex = -1;

    /// The game root's layout over the running build; nothing while there is no game root.
    static std::optional<LevelLayout> Current();
    /// The number of scenes of that kind; 0 for an absent kind or a value outside the kinds.
    int32_t LevelCount(LevelType type) const;
};

}  // namespace game
