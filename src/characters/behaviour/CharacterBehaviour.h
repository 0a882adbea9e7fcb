#pragma once

#include <memory>
#include <vector>

#include "characters/behaviour/Transition.h"

namespace game {

class Character;

/// One way of acting for a character, with the transitions that lead away from it, tested in order.
class CharacterBehaviour {
public:
    explicit CharacterBehaviour(Character& character) : character(&character) {}
    virtual ~CharacterBehaviour() = default;
    CharacterBehaviour(const CharacterBehaviour&) = delete;
    CharacterBehaviour& operator=(const CharacterBehaviour&) = delete;

    /// One frame of this behaviour.
    virtual void DoBehaviour() = 0;
    virtual void OnStart() {}
    virtual void OnExit() {}

    /// The end of the first transition that holds, or null.
    CharacterBehaviour* GetNextBehaviour();
    Character& GetCharacter() const { return *character; }
    std::vector<std::unique_ptr<Transition>>& Transitions() { return transitions; }

protected:
    Character* character;
    std::vector<std::unique_ptr<Transition>> transitions;
};

}  // namespace game
