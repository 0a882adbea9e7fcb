#include "platform/scene/Random.h"

#include "platform/scene/Application.h"

namespace platform {

namespace {

// Keeps the cosmetic numbers apart from play's for the same seed.
constexpr uint64_t kCosmeticSalt = 0x5851f42d4c957f2dull;

struct Generators {
    RandomGenerator play{Application::Current().Options().seed};
    RandomGenerator cosmetic{Application::Current().Options().seed ^ kCosmeticSalt};
};

}  // namespace

RandomGenerator& Random() {
    return AppState<Generators>().play;
}

RandomGenerator& CosmeticRandom() {
    return AppState<Generators>().cosmetic;
}

}  // namespace platform
