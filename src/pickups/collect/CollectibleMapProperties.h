#pragma once

#include <memory>

#include "platform/math/Math.h"

namespace game {

class CollectibleParameter;

/// A pickup kind with an amount at a point of a map, as a map editor keeps it.
struct CollectibleMapProperties {
    std::shared_ptr<CollectibleParameter> collectibleParameter;
    int amount = 1;
    platform::Vec3 position{0.f};

    CollectibleMapProperties() = default;
    CollectibleMapProperties(std::shared_ptr<CollectibleParameter> parameter, const platform::Vec3& at)
        : collectibleParameter(std::move(parameter)), position(at) {}
};

}  // namespace game
