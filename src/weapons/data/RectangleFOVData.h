#pragma once

#include "characters/RoleData.h"
#include "platform/math/Math.h"

namespace game {

/// A rectangle-field weapon's values.
class RectangleFOVData : public RoleData {
public:
    platform::Vec2 size{0.f};                       ///< Width and length, world units.
    platform::Vec2 attackRectRangeScale{1.f, 1.f};  ///< Body-scale stretch per axis.
    float coolDownInterval = 0.5f;                  ///< Seconds.

    float CoolDownInterval() const override { return coolDownInterval; }
    const platform::Vec2& Size() const { return size; }
};

}  // namespace game
