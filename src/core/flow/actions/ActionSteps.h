#pragma once

#include <vector>

#include "characters/Character.h"
#include "core/level/LevelManager.h"
#include "pickups/collect/Collectible.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Ref.h"

namespace game {

/// Calls `call` on every character of `characters` that still exists, in order. The list is walked by position with
/// its length read at every step, so that a character added meanwhile is met in the same walk.
template <class Call>
void ForEachExisting(const std::vector<platform::Ref<Character>>& characters, Call call) {
    for (size_t i = 0; i < characters.size(); ++i) {
        if (Character* character = characters[i].Get()) call(*character);
    }
}

/// As `ForEachExisting`, for the living ones.
template <class Call>
void ForEachLiving(const std::vector<platform::Ref<Character>>& characters, Call call) {
    ForEachExisting(characters, [&](Character& character) {
        if (character.IsAlive()) call(character);
    });
}

/// One frame of every pickup of the level that exists and is out in the level; one placed meanwhile is updated in the
/// same frame.
inline void UpdatePickups(LevelManager& level) {
    auto& collectibles = level.Collectibles();
    for (size_t i = 0; i < collectibles.size(); ++i) {
        Collectible* pickup = collectibles[i].Get();
        if (pickup != nullptr && pickup->Node().IsActiveInHierarchy()) pickup->OnUpdate();
    }
}

}  // namespace game
