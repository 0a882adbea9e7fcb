#pragma once

#include "core/PlatformTypes.h"

namespace game {

/// A map's look; the skybox is taken by display level modulo the number of environments.
struct MapEnvironment {
    MaterialPtr skybox;
};

}  // namespace game
