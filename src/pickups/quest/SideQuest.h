#pragma once

#include "platform/scene/Component.h"

namespace game {

/// A side quest of the level: its object is shown while the quest runs.
class SideQuest : public platform::Component {
public:
    /// Starts the quest; here, shows its object.
    virtual void Init();
};

}  // namespace game
