#pragma once

#include "platform/scene/Component.h"

namespace game {

class Character;

/// A character's overhead health bar.
class WorldspaceHealthBar : public platform::Component {
public:
    void Init(Character& character);
};

}  // namespace game
