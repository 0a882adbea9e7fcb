#pragma once

#include "platform/math/Math.h"

namespace game {

/// A rectangle field's measures as a data asset of their own; the weapon reads its role data instead.
class RectangleFOVWeaponData {
public:
    platform::Vec2 size{0.f};                       ///< Width and length, world units.
    platform::Vec2 attackRectRangeScale{1.f, 1.f};  ///< Body-scale stretch per axis.
};

}  // namespace game
