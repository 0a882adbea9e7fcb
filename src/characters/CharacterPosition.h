#pragma once

#include "platform/math/Math.h"

namespace game {

/// A spawn point of a level.
struct CharacterPosition {
    CharacterPosition() = default;
    explicit CharacterPosition(const platform::Vec3& position) : position(position) {}

    const platform::Vec3& Position() const { return position; }

    platform::Vec3 position{0.f};
};

}  // namespace game
