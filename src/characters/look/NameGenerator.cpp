/*
 * Holds a fixed table of nicknames and lends it out as a read-only view; picking one, and avoiding
 * repeats, is up to the caller.
 */
#include "characters/look/NameGenerator.h"

#include <array>

namespace game {

namespace {
// Fourteen first words are each paired with the same eleven animals in the same order, which makes
// 154 distinct names. An entry's index is therefore first word times 11 plus animal: "DustyOwl" is
// 2 * 11 + 1 = 23. The size is written out, so it must change along with the list: an extra name
// fails to compile, while a missing one leaves an empty name at the end.
constexpr std::array<std::string_view, 154> kNames{
    "SwiftFox",    "SwiftOwl",     "SwiftBadger", "SwiftOtter",   "SwiftRaven",   "SwiftMoth",    "SwiftHare",
    "SwiftLynx",   "SwiftWolf",    "SwiftToad",   "SwiftCrow",    "SlyFox",       "SlyOwl",       "SlyBadger",
    "SlyOtter",    "SlyRaven",     "SlyMoth",     "SlyHare",      "SlyLynx",      "SlyWolf",      "SlyToad",
    "SlyCrow",     "DustyFox",     "DustyOwl",    "DustyBadger",  "DustyOtter",   "DustyRaven",   "DustyMoth",
    "DustyHare",   "DustyLynx",    "DustyWolf",   "DustyToad",    "DustyCrow",    "LuckyFox",     "LuckyOwl",
    "LuckyBadger", "LuckyOtter",   "LuckyRaven",  "LuckyMoth",    "LuckyHare",    "LuckyLynx",    "LuckyWolf",
    "LuckyToad",   "LuckyCrow",    "ShadowFox",   "ShadowOwl",    "ShadowBadger", "ShadowOtter",  "ShadowRaven",
    "ShadowMoth",  "ShadowHare",   "ShadowLynx",  "ShadowWolf",   "ShadowToad",   "ShadowCrow",   "FrostyFox",
    "FrostyOwl",   "FrostyBadger", "FrostyOtter", "FrostyRaven",  "FrostyMoth",   "FrostyHare",   "FrostyLynx",
    "FrostyWolf",  "FrostyToad",   "FrostyCrow",  "RustyFox",     "RustyOwl",     "RustyBadger",  "RustyOtter",
    "RustyRaven",  "RustyMoth",    "RustyHare",   "RustyLynx",    "RustyWolf",    "RustyToad",    "RustyCrow",
    "SunnyFox",    "SunnyOwl",     "SunnyBadger", "SunnyOtter",   "SunnyRaven",   "SunnyMoth",    "SunnyHare",
    "SunnyLynx",   "SunnyWolf",    "SunnyToad",   "SunnyCrow",    "MistyFox",     "MistyOwl",     "MistyBadger",
    "MistyOtter",  "MistyRaven",   "MistyMoth",   "MistyHare",    "MistyLynx",    "MistyWolf",    "MistyToad",
    "MistyCrow",   "StormyFox",    "StormyOwl",   "StormyBadger", "StormyOtter",  "StormyRaven",  "StormyMoth",
    "StormyHare",  "StormyLynx",   "StormyWolf",  "StormyToad",   "StormyCrow",   "QuietFox",     "QuietOwl",
    "QuietBadger", "QuietOtter",   "QuietRaven",  "QuietMoth",    "QuietHare",    "QuietLynx",    "QuietWolf",
    "QuietToad",   "QuietCrow",    "JollyFox",    "JollyOwl",     "JollyBadger",  "JollyOtter",   "JollyRaven",
    "JollyMoth",   "JollyHare",    "JollyLynx",   "JollyWolf",    "JollyToad",    "JollyCrow",    "GrumpyFox",
    "GrumpyOwl",   "GrumpyBadger", "GrumpyOtter", "GrumpyRaven",  "GrumpyMoth",   "GrumpyHare",   "GrumpyLynx",
    "GrumpyWolf",  "GrumpyToad",   "GrumpyCrow",  "SneakyFox",    "SneakyOwl",    "SneakyBadger", "SneakyOtter",
    "SneakyRaven", "SneakyMoth",   "SneakyHare",  "SneakyLynx",   "SneakyWolf",   "SneakyToad",   "SneakyCrow",
};
}  // namespace

// The span points at constant data that lives as long as the program, so callers may keep it or
// the names in it without copying. Nothing is allocated, and repeated calls return the same table
// in the same order.
std::span<const std::string_view> NameGenerator::Names() {
    return kNames;
}

}  // namespace game
