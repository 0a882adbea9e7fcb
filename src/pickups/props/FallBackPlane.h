#pragma once

#include "platform/physics/TriggerListener.h"
#include "platform/scene/Component.h"

namespace game {

/// A trigger below the map: the player who falls onto it loses the level at once. Computer characters pass.
class FallBackPlane : public platform::Component, public platform::TriggerListener {
private:
    void OnTriggerEnter(platform::Collider& other) override;
};

}  // namespace game
