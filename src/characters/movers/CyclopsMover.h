#pragma once

#include "characters/movers/MoverSet.h"

namespace game {

/// The older machine of a one-eyed killer: patrol, attack, and a walk to where the player was last near.
class CyclopsMover : public MoverSet {
public:
    explicit CyclopsMover(Character& character);
};

}  // namespace game
