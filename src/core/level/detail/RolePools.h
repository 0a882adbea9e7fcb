#pragma once

#include <vector>

namespace platform {
class RandomGenerator;
}

namespace game {

enum class Role : int32_t;

namespace detail {

/// The human roles that a computer character may take at `displayLevel`, repeats weighting the draw.
std::vector<Role> HumanPool(int displayLevel);
/// The killer roles dealt at `displayLevel` before the bag is filled again.
std::vector<Role> KillerBag(int displayLevel);
/// Takes one role out of `bag` at random, first filling it for `displayLevel` when it is empty.
Role DrawFromBag(std::vector<Role>& bag, int displayLevel, platform::RandomGenerator& random);

}  // namespace detail
}  // namespace game
