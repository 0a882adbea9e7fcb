#pragma once

#include <span>
#include <string_view>

namespace game {

/// Nicknames of computer players.
class NameGenerator {
public:
    static std::span<const std::string_view> Names();
};

}  // namespace game
