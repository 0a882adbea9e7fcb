#pragma once

#include <cstdint>

namespace game {

/// The kind tag of a weapon model.
enum class WeaponType : int32_t {
    None = 0,
    zombie = 1,
    bat = 2,
    claymore = 3,
    kiem_dai = 4,
    katana = 5,
    laze_sword = 6,
    kiem_ngulam = 7,
    kiemran = 8,
    AK = 9,
    zombieRange = 10,
};

}  // namespace game
