#pragma once

#include <cstdint>
#include <string_view>

namespace game {

/// The kinds of item that the player owns and equips. The member names are part of stored keys.
enum class TypeEquipment : int32_t { HAT = 0, SKIN = 1, PET = 2, SKILL = 3, COIN = 4 };

/// The member's name as stored keys spell it ("HAT"); empty for a value outside the enumeration.
std::string_view ToString(TypeEquipment type);

}  // namespace game
