#pragma once

#include "characters/movers/AIMover.h"

namespace game {

/// Walks to a point that it is given.
class AIMoveToPosition : public AIMover {
public:
    explicit AIMoveToPosition(Character& character);
    void Move() override;
    platform::Vec3 GetNextPosition() override { return position; }
    /// The goal becomes the mesh point within 2 world units of `point`, or the body's position without one; answers it.
    platform::Vec3 SetPosition(const platform::Vec3& point);

private:
    platform::Vec3 position{0.f};
};

}  // namespace game
