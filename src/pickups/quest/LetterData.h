#pragma once

#include <string>
#include <vector>

#include "core/PlatformTypes.h"
#include "platform/scene/Template.h"

namespace game {

/// The words of the letter quests, the letters' faces and the letter pickup's template.
class LetterData {
public:
    /// Character code of the first face: words never use the letter before it.
    static constexpr int kFirstFace = 'b';

    /// By character code from `kFirstFace`.
    std::vector<TexturePtr> textures;
    /// A scene object with a letter pickup and renderers for the face.
    platform::Template LetterPrefab;
    /// The words; the first is never given.
    std::vector<std::string> mission;
    /// Word indices still to give, in order.
    std::vector<int> excludeMission;

    /// The next word from the second on, round and round; empty when there are fewer than two words.
    std::string GetRandomMission();
    /// The face of that letter; null (a blank tile) for a letter without one.
    TexturePtr GetTexture(char character) const;
};

}  // namespace game
