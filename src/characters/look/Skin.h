#pragma once

#include <cstdint>

namespace game {

/// Skin ids, used by bodies and the shops.
enum class Skin : int32_t { Default = 0, Leenk1 = 1, Leenk2 = 2, Leenk3 = 3, Leenk4 = 4 };

}  // namespace game
