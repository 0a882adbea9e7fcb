#include "platform/math/RandomGenerator.h"

#include <algorithm>

namespace platform {

namespace {
/// Bits of one draw that make a real number: as many as a float holds exactly.
constexpr int kRealBits = 24;
constexpr float kRealSteps = float((1u << kRealBits) - 1);
}  // namespace

int RandomGenerator::Range(int min, int max) {
    if (max <= min) return min;
    const uint64_t span = uint64_t(int64_t(max) - int64_t(min));
    return int(int64_t(min) + int64_t(Next() % span));
}

float RandomGenerator::Range(float min, float max) {
    const float value = min + (max - min) * Value();
    return std::clamp(value, std::min(min, max), std::max(min, max));
}

float RandomGenerator::Value() {
    return float(Next() >> (64 - kRealBits)) / kRealSteps;
}

Vec2 RandomGenerator::InsideUnitCircle() {
    while (true) {
        const Vec2 point(Range(-1.f, 1.f), Range(-1.f, 1.f));
        if (SqrLength(point) <= 1.f) return point;
    }
}

Vec3 RandomGenerator::InsideUnitSphere() {
    while (true) {
        const Vec3 point(Range(-1.f, 1.f), Range(-1.f, 1.f), Range(-1.f, 1.f));
        if (SqrLength(point) <= 1.f) return point;
    }
}

uint64_t RandomGenerator::Next() {
    // SplitMix64: one word of state, and the same numbers on every platform.
    uint64_t z = (state += 0x9e3779b97f4a7c15ull);
    z = (z ^ (z >> 30)) * 0xbf58476d1ce4e5b9ull;
    z = (z ^ (z >> 27)) * 0x94d049bb133111ebull;
    return z ^ (z >> 31);
}

}  // namespace platform
