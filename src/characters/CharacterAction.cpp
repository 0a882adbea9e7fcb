#include "characters/CharacterAction.h"

#include <array>

namespace game {

std::string_view ToString(CharacterAction action) {
    static constexpr std::array<std::string_view, 15> kNames{"Attack",
                                                             "Tremble",
                                                             "Victory",
                                                             "Run",
                                                             "Idle",
                                                             "Die",
                                                             "Action",
                                                             "Skill",
                                                             "Taunt",
                                                             "TauntOption",
                                                             "Jumping",
                                                             "Jump",
                                                             "IsTauntAfterAttack",
                                                             "RandomValue",
                                                             "Cry"};
    const auto index = size_t(action);
    return index < kNames.size() ? kNames[index] : std::string_view{};
}

}  // namespace game
