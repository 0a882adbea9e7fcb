#pragma once

#include <vector>

#include "characters/Role.h"
#include "platform/scene/Ref.h"
#include "platform/scene/Template.h"

namespace game {

class Character;

/// The character factory held by the game root: body templates by role, bodies drawn through the object pool, and the
/// hidden preview character of the lobby and the shop.
class CharactersContainer {
public:
    /// Makes the preview character from body template 0, marked as the player and inactive.
    explicit CharactersContainer(const platform::TemplateOf<Character>& playerPrefab);

    /// A body for `role` from the object pool. A value outside the roles is out of range ("role").
    Character& GetCharacter(Role role, bool isPlayer);
    /// The preview character for true; else a new copy of body template 0.
    Character& GetCharacter(bool isPlayer);
    /// The body template for `role`; its index goes to `prefabIndex`.
    const platform::TemplateOf<Character>& GetPrefab(Role role, int& prefabIndex, bool isPlayer) const;
    /// Destroys the body; nothing is reused.
    void ReturnCharacter(Character& character);
    /// A new copy of body template 0.
    Character& SpawnCharacter();

private:
    platform::Ref<Character> player;
    std::vector<platform::Ref<Character>> availableCharacters;
};

}  // namespace game
