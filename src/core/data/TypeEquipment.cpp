/*
 * Names equipment kinds by using the enumerator's value as an array index, so both orders must
 * match.
 */
#include "core/data/TypeEquipment.h"

#include <array>

namespace game {

std::string_view ToString(TypeEquipment type) {
    static constexpr std::array<std::string_view, 5> kNames{"HAT", "SKIN", "PET", "SKILL", "COIN"};
    const auto index = size_t(type);
    return index < kNames.size() ? kNames[index] : std::string_view{};
}

}  // namespace game
