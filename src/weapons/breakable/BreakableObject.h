#pragma once

#include "platform/scene/Component.h"

namespace game {

/// A breakable prop with pieces, a sound and pickups to scatter.
class BreakableObject : public platform::Component {
public:
    virtual void Break();
    virtual void ScaleToZero();
};

}  // namespace game
