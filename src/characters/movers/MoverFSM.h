#pragma once

#include <memory>

#include "characters/movers/MoverSet.h"

namespace game {

class AIMoveToTarget;

/// The older machine of a character: the player's own mover, or a patrol with a chase, or a patrol that goes for
/// weapon pickups, by role.
class MoverFSM : public MoverSet {
public:
    explicit MoverFSM(Character& character);

private:
    void BuildChaseSet(bool isRanged);
    void BuildArmedSet();

    /// The way to a weapon pickup: outside the set, with no way back.
    std::unique_ptr<AIMoveToTarget> moveToTarget;
};

}  // namespace game
