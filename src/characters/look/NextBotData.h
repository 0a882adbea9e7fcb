#pragma once

#include <vector>

#include "core/PlatformTypes.h"

namespace game {

/// The `NextBot`'s picture faces. While the gallery picture is in use it is the last entry.
class NextBotData {
public:
    std::vector<SpritePtr> images;
    SpritePtr customSprite;

    /// A face drawn without repeats until all have been handed out.
    SpritePtr GetRandomImage();
    /// Refills the bag.
    void Init();

private:
    std::vector<int> randomExclusion;  ///< Face indices still to hand out.
};

}  // namespace game
