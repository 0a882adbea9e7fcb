/*
 * Hands out quest words from a queue of indices that is refilled when it runs dry, and finds a
 * letter's face by its offset from the first character code.
 */
#include "pickups/quest/LetterData.h"

namespace game {

std::string LetterData::GetRandomMission() {
    if (excludeMission.empty()) {
        for (int i = 1; i < int(mission.size()); ++i) excludeMission.push_back(i);
    }
    if (excludeMission.empty()) return {};
    const int index = excludeMission.front();
    excludeMission.erase(excludeMission.begin());
    return mission[size_t(index)];
}

TexturePtr LetterData::GetTexture(char character) const {
    // 'd' gives 2, while 'a' gives -1 and so null.
    const int index = int(static_cast<unsigned char>(character)) - kFirstFace;
    if (index < 0 || index >= int(textures.size())) return nullptr;
    return textures[size_t(index)];
}

}  // namespace game
