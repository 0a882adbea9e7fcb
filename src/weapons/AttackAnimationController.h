#pragma once

#include "platform/scene/Component.h"

namespace game {

/// A marker on the animated body of some templates; it holds nothing and does nothing.
class AttackAnimationController : public platform::Component {};

}  // namespace game
