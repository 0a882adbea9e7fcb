#pragma once

#include "content/kit/Asset.h"
#include "core/PlatformTypes.h"

namespace platform {
class ParticleSystem;
}

namespace content {

/// Turns a pickup's model about the vertical and bobs it, so that pickups catch the eye from afar.
class PickupSpin : public Component {
public:
    static constexpr float kDegreesPerSecond = 110.f;
    static constexpr float kBobHeight = 0.25f;  ///< World units up and down.
    static constexpr float kBobSeconds = 1.6f;  ///< One bob up and down.

    /// The height that it bobs about, in its parent's frame.
    float restHeight = 0.f;
    /// A pickup with legs faces the way it runs and only bobs.
    bool turns = true;

private:
    void Update() override;
};

/// A burst of particles that plays each time it is taken from the pool and then goes back to it.
class OneShotBurst : public Component {
public:
    static constexpr float kSeconds = 1.2f;

    Ref<platform::ParticleSystem> particles;

private:
    void OnEnable() override;
};

/// The shield's look on a body whose capsule has that radius and height: a faint bubble round it, seen from inside
/// too, hidden until a shield starts.
GameObject& BuildShieldBarrier(GameObject& body, float radius, float height);
/// The see-through look that an invisible player's body and weapon take.
MaterialPtr InvisibleMaterial();

}  // namespace content
