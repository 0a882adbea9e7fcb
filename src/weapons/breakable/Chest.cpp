/*
 * Ignores the impact point and leaves broken pieces at full size.
 */
#include "weapons/breakable/Chest.h"

namespace game {

void Chest::Break(const platform::Vec3&) {
    BreakPlainly();
}

void Chest::ScaleToZero(platform::Rigidbody&) {}

}  // namespace game
