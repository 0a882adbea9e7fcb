#include "core/data/Stats.h"

#include <array>

namespace game {

std::string_view ToString(Stats::Type type) {
    static constexpr std::array<std::string_view, 5> kNames{"Speed", "AtkSpeed", "HP", "Damage", "Armor"};
    const auto index = size_t(type);
    return index < kNames.size() ? kNames[index] : std::string_view{};
}

}  // namespace game
