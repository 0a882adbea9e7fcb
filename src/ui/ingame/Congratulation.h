#pragma once

#include <cstdint>

#include "platform/scene/Component.h"

namespace game {

/// The kill-streak banner of the in-level panel.
class Congratulation : public platform::Component {
public:
    /// Praise for one kill; also the index of its clip.
    enum class SingleKill : int32_t { GOOD = 0, GREAT = 1, PERFECT = 2, TOTAL = 3 };
    /// Kills in quick succession; also the index of its clip.
    enum class MultiKill : int32_t { DOUBLE_KILL = 0, MULTI_KILL = 1, ULTRA_KILL = 2 };
};

}  // namespace game
