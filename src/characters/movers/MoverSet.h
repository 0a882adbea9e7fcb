#pragma once

#include <memory>
#include <vector>

#include "characters/control/MoveBehaviour.h"

namespace game {

/// What the older machines share: a set of movers, the first active at the start, switched by their transitions
/// and reporting standing still and moving as the machine's own.
class MoverSet : public IMovable {
public:
    MoverSet(const MoverSet&) = delete;
    MoverSet& operator=(const MoverSet&) = delete;

    platform::Event<Character&> OnStandingStill;
    platform::Event<Character&> OnMoving;

    platform::Event<Character&>& StandingStill() override { return OnStandingStill; }
    platform::Event<Character&>& Moving() override { return OnMoving; }
    /// Switches to the first transition's end that holds, then steps the active mover.
    void Move() override;

    Character& GetCharacter() const { return *character; }
    const std::vector<std::unique_ptr<MoveBehaviour>>& MoveBehaviours() const { return moveBehaviours; }
    MoveBehaviour* ActiveMoveBehaviour() const { return activeMoveBehaviour; }

protected:
    explicit MoverSet(Character& character) : character(&character) {}
    /// Takes the set; the first becomes active without its start.
    void Use(std::vector<std::unique_ptr<MoveBehaviour>> behaviours);
    /// Lets the agent turn the body, as every computer set does.
    void LetAgentTurn();

    Character* character;
    std::vector<std::unique_ptr<MoveBehaviour>> moveBehaviours;
    MoveBehaviour* activeMoveBehaviour = nullptr;
};

}  // namespace game
