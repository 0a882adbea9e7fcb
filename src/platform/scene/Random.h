#pragma once

#include "platform/math/RandomGenerator.h"

namespace platform {

/// The one generator that play draws from.
RandomGenerator& Random();
/// For particles, sound and whatever else must not change play by drawing.
RandomGenerator& CosmeticRandom();

}  // namespace platform
