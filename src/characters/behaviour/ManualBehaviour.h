#pragma once

#include <memory>

#include "characters/behaviour/BaseBehaviour.h"

namespace game {

class ManualMover;

/// The player's own control: moves by the touch input, then steps the weapon and collects pickups.
class ManualBehaviour : public BaseBehaviour {
public:
    explicit ManualBehaviour(Character& character);
    ~ManualBehaviour() override;
    void DoBehaviour() override;

private:
    std::unique_ptr<ManualMover> mover;
};

}  // namespace game
