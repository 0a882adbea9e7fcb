/*
 * Picks the next behaviour: the first transition that holds wins, and with none the current
 * behaviour is returned, never null.
 */
#include "characters/behaviour/CharacterBehaviour.h"

namespace game {

CharacterBehaviour* CharacterBehaviour::GetNextBehaviour() {
    for (const auto& transition : transitions) {
        if (!transition->IsConditionFullfilled()) continue;
        // The old behaviour exits before the new one starts, so settings it restores cannot undo
        // those the new one makes.
        OnExit();
        transition->End().OnStart();
        return &transition->End();
    }
    return this;
}

}  // namespace game
