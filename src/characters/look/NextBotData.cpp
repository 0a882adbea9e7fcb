/*
 * Deals out faces from a bag of indices that refills itself once empty, so a face can come back
 * only after a refill.
 */
#include "characters/look/NextBotData.h"

#include "platform/scene/Random.h"

namespace game {

SpritePtr NextBotData::GetRandomImage() {
    if (randomExclusion.empty()) Init();
    // Still empty after a refill means there are no images.
    if (randomExclusion.empty()) return nullptr;
    const size_t pick = platform::Random().Index(randomExclusion.size());
    const int index = randomExclusion[pick];
    randomExclusion.erase(randomExclusion.begin() + std::ptrdiff_t(pick));
    return images.at(size_t(index));
}

void NextBotData::Init() {
    randomExclusion.clear();
    for (int i = 0; i < int(images.size()); ++i) randomExclusion.push_back(i);
}

}  // namespace game
