#pragma once

#include <cstdint>

#include "platform/math/Math.h"

namespace platform {

/// A seeded generator that gives the same numbers with every compiler and library.
class RandomGenerator {
public:
    explicit RandomGenerator(uint64_t seed = 0) : state(seed) {}

    /// From `min` up to but not including `max`; `min` when the range is empty.
    int Range(int min, int max);
    /// From `min` to `max`, both included.
    float Range(float min, float max);
    /// From 0 to 1, both included.
    float Value();
    /// A position in a list of `count` entries.
    size_t Index(size_t count) { return size_t(Range(0, int(count))); }
    Vec2 InsideUnitCircle();
    Vec3 InsideUnitSphere();

private:
    uint64_t Next();

    uint64_t state;
};

}  // namespace platform
