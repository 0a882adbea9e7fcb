#pragma once

#include "platform/scene/Component.h"

namespace game {

/// Turns its object steadily about its own axes: sails, fans, a lamp's beam.
class Spinner : public platform::Component {
public:
    platform::Vec3 rotationSpeed{0.f, 120.f, 0.f};  ///< Degrees per game second about x, y and z.

private:
    void Update() override;
};

}  // namespace game
