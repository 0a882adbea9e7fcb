#pragma once

#include "platform/math/Math.h"
#include "platform/scene/Component.h"

namespace game {

/// Keeps its object at a fixed world rotation whatever its parent does.
class QuaternionIdentity : public platform::Component {
public:
    platform::Quat quaternion{1.f, 0.f, 0.f, 0.f};

private:
    void Update() override;
};

}  // namespace game
