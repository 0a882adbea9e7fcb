#pragma once

#include "weapons/breakable/BreakableObject.h"

namespace game {

/// A breakable chest: it bursts from its own breaking point, and its pieces stay where they land.
class Chest : public BreakableObject {
public:
    void Break(const platform::Vec3& impactPosition) override;
    void ScaleToZero(platform::Rigidbody& piece) override;
};

}  // namespace game
