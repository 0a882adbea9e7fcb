#pragma once

#include <cstdint>
#include <string_view>

namespace game {

/// The animator parameters of a body, each named by its member.
enum class CharacterAction : int32_t {
    Attack = 0,
    Tremble = 1,
    Victory = 2,
    Run = 3,
    Idle = 4,
    Die = 5,
    Action = 6,
    Skill = 7,
    Taunt = 8,
    TauntOption = 9,
    Jumping = 10,
    Jump = 11,
    IsTauntAfterAttack = 12,
    RandomValue = 13,
    Cry = 14,
};

/// The parameter's name ("Run"); empty for a value outside the enumeration.
std::string_view ToString(CharacterAction action);

/// The animator hash of each parameter, so that every setter goes through one table.
class CharacterAnimatorHashedKey {
public:
    static int32_t ToAnimatorHashedKey(CharacterAction action);
};

}  // namespace game
