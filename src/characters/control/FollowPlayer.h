#pragma once

#include "platform/scene/Component.h"

namespace game {

/// Hovers its object above the player during play.
class FollowPlayer : public platform::Component {
public:
    /// World units above the player.
    static constexpr float kHeight = 10.f;

private:
    void LateUpdate() override;
};

}  // namespace game
