#pragma once

#include <cstdint>

#include "characters/Role.h"

namespace game {

/// An entry of a level's cast, or a weapon pickup's role: a role and how many.
struct CharacterProperty {
    CharacterProperty() = default;
    explicit CharacterProperty(Role role, int32_t amount = 0) : role(role), amount(amount) {}

    Role GetRole() const { return role; }
    int32_t Amount() const { return amount; }

    Role role = Role::NextBot;
    int32_t amount = 0;
};

}  // namespace game
