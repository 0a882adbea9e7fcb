#pragma once

namespace game {

class CharacterBehaviour;

/// A move from one behaviour to another, taken when its condition holds.
class Transition {
public:
    Transition(CharacterBehaviour& start, CharacterBehaviour& end) : start(&start), end(&end) {}
    virtual ~Transition() = default;
    Transition(const Transition&) = delete;
    Transition& operator=(const Transition&) = delete;

    virtual bool IsConditionFullfilled() = 0;
    CharacterBehaviour& Start() const { return *start; }
    CharacterBehaviour& End() const { return *end; }

private:
    CharacterBehaviour* start;
    CharacterBehaviour* end;
};

}  // namespace game
