#pragma once

#include "characters/movers/AIMover.h"
#include "platform/scene/Ref.h"

namespace game {

/// Flees a chaser along a free direction, or trembles facing it when every way is blocked.
class AIPanic : public AIMover {
public:
    explicit AIPanic(Character& character);
    /// A short run away from the chaser; the body's position without a chaser or a way out.
    platform::Vec3 GetNextPosition() override;
    /// A unit direction away from the chaser whose first 2.5 world units over the mesh are clear, or zero.
    platform::Vec3 GetDirectionRun() const;

    platform::Ref<Character> Chaser;
};

}  // namespace game
