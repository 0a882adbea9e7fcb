/*
 * Turns an animator parameter into its name and that name into the hash used by animator setters.
 * The hash lookup takes its text from the name table and keeps the result in application state, so
 * a parameter is hashed on its first request and only searched for after that.
 */
#include "characters/CharacterAction.h"

#include <array>
#include <map>

#include "platform/animation/Animator.h"
#include "platform/scene/Application.h"

namespace game {

std::string_view ToString(CharacterAction action) {
    // Entries stand in the order of the enumeration values, since the value is the index: Run is 3
    // and reads the fourth entry.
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
    // A negative value becomes a huge unsigned index, so the one comparison below turns away both
    // ends.
    const auto index = size_t(action);
    return index < kNames.size() ? kNames[index] : std::string_view{};
}

namespace {

struct HashedKeys {
    std::map<CharacterAction, int32_t> hashes;
};

}  // namespace

int32_t CharacterAnimatorHashedKey::ToAnimatorHashedKey(CharacterAction action) {
    auto& hashes = platform::AppState<HashedKeys>().hashes;
    auto found = hashes.find(action);
    // The new entry's iterator replaces the failed search result, so both paths return from a
    // valid entry.
    if (found == hashes.end()) found = hashes.emplace(action, platform::Animator::Hash(ToString(action))).first;
    return found->second;
}

}  // namespace game
