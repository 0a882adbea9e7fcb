#pragma once

#include <cstdint>

namespace game {

/// An animation variant of a role, written to the animator integer "Skill".
using Skill = int32_t;

}  // namespace game
