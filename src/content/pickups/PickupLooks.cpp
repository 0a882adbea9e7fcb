/*
 * Moves the pickups' models, plays their bursts and makes the see-through looks of shielded and
 * invisible bodies. The two components work from the engine's callbacks, while the two builders
 * are called once for each body or material wanted.
 */
#include "content/pickups/PickupLooks.h"

#include <cmath>

#include "core/Layers.h"
#include "core/shared/SimplePool.h"
#include "platform/render/Material.h"
#include "platform/render/Mesh.h"
#include "platform/render/MeshRenderer.h"
#include "platform/render/ParticleSystem.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Routine.h"
#include "platform/scene/Time.h"

namespace content {

namespace {

constexpr Color kBarrierColor{0.35f, 0.7f, 1.f, 0.22f};
/// World units between a body's capsule and its bubble.
constexpr float kBarrierMargin = 0.5f;
constexpr Color kInvisibleColor{0.75f, 0.85f, 1.f, 0.18f};

}  // namespace

void PickupSpin::Update() {
    GameObject& model = Node();
    const float now = platform::Time::Now();
    if (turns) model.SetLocalRotation(Euler(0.f, std::fmod(now * kDegreesPerSecond, 360.f), 0.f));
    Vec3 at = model.LocalPosition();
    at.y = restHeight + kBobHeight * std::sin(now * 2.f * kPi / kBobSeconds);
    model.SetLocalPosition(at);
}

void OneShotBurst::OnEnable() {
    if (particles) particles->Play();
    GameObject& effect = Node();
    // The effect is handed back to the pool and not destroyed, so its next use enables it again,
    // which restarts both the particles and this timer.
    platform::timers::After(*this, kSeconds, [&effect] { SimplePool::Despawn(effect); });
}

GameObject& BuildShieldBarrier(GameObject& body, float radius, float height) {
    // One material serves the barriers of all bodies, so a change to it shows on each of them.
    static const MaterialPtr material = [] {
        auto made = std::make_shared<platform::Material>("Unlit", platform::BlendMode::Transparent);
        made->SetMainColor(kBarrierColor);
        made->SetTwoSided(true);
        return made;
    }();
    // For a radius of 0.5 and a height of 2 the centre is at 1.5 and the scale is (2, 4, 2), so
    // the bubble reaches from -0.5 to 3.5.
    GameObject& barrier = body.CreateChild("ShieldBarrier", {0.f, height / 2.f + kBarrierMargin, 0.f});
    barrier.SetLayer(layers::kIgnoreRays);
    const float across = 2.f * (radius + kBarrierMargin);
    // Hats and heads stand above the capsule, so the bubble reaches higher than it is wide.
    barrier.SetLocalScale(Vec3(across, height + 4.f * kBarrierMargin, across));
    barrier.Add<MeshRenderer>(platform::Mesh::Sphere(0.5f, 24), material);
    barrier.SetActive(false);
    return barrier;
}

MaterialPtr InvisibleMaterial() {
    auto material = std::make_shared<platform::Material>("Unlit", platform::BlendMode::Transparent);
    material->SetMainColor(kInvisibleColor);
    return material;
}

}  // namespace content
