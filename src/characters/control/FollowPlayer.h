#pragma once

#include "platform/scene/Component.h"

namespace game {

/// Marks an object that goes where the player goes.
class FollowPlayer : public platform::Component {};

}  // namespace game
