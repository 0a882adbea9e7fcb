#pragma once

#include "core/PlatformTypes.h"
#include "platform/scene/Component.h"
#include "platform/scene/Ref.h"

namespace game {

/// A row of marks, one per opponent, crossed as they fall.
class UIKillCounter : public platform::Component {};

/// One mark of the kill counter.
class UIKillCounterItem : public platform::Component {
public:
    platform::Ref<platform::GameObject> imgDead;

    /// The dead mark shows, with a pulse, once the opponent has fallen.
    void SetAlive(bool isAlive);
};

}  // namespace game
