#include "core/data/DataLevel.h"

#include <array>

namespace game {

std::string_view ToString(LevelType type) {
    static constexpr std::array<std::string_view, 3> kNames{"Bonus", "Tutorial", "NormalLevel"};
    const auto index = size_t(type);
    return index < kNames.size() ? kNames[index] : std::string_view{};
}

}  // namespace game
