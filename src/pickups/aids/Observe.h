#pragma once

#include "characters/Role.h"
#include "platform/scene/Component.h"
#include "platform/scene/Ref.h"

namespace platform {
class Graphic;
}

namespace game {

class Character;

/// A marker on the compass strip for one character, green for the player's side and red for the other.
class Observe : public platform::Component {
public:
    platform::Ref<platform::GameObject> target;  ///< The observed character's object.
    platform::Ref<Character> character;          ///< Whose role sets the colour.

    /// Colours the marker by the character's role against the level's player role.
    void SetColor();
    /// `NextBot` and `RangedZombie` count as evil; every other role does not.
    static bool IsEvil(Role role);
    /// The marker image, found on the marker's own object on first use.
    platform::Graphic* Image();

private:
    platform::Ref<platform::Graphic> image;
};

}  // namespace game
