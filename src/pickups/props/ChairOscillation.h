#pragma once

#include "platform/scene/Component.h"
#include "platform/scene/Ref.h"

namespace game {

/// A rocking chair, occupied in half the levels that hold it.
class ChairOscillation : public platform::Component {
public:
    /// Degrees of the rock either way, and its pace in radians per game second.
    static constexpr float kAmplitude = 10.f;
    static constexpr float kPace = 1.5f;
    /// Odds that the occupant sits in it.
    static constexpr float kOccupiedChance = 0.5f;

    platform::Ref<platform::GameObject> envCharacter;  ///< The occupant; may be missing.

private:
    void Start() override;
    void Update() override;

    platform::Quat defaultRotation{1.f, 0.f, 0.f, 0.f};
};

}  // namespace game
