#pragma once

#include <cstdint>
#include <string_view>

namespace game {

/// How a match stands.
enum class LevelResult : int32_t { NotDecided = 0, Win = 1, Lose = 2 };

/// The member's name; empty for a value outside the enumeration.
std::string_view ToString(LevelResult result);

}  // namespace game
