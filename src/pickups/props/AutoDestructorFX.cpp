/*
 * Subscribes on waking to the particle system's stop event and despawns the object when it fires;
 * without a particle system nothing here despawns it.
 */
#include "pickups/props/AutoDestructorFX.h"

#include "core/shared/SimplePool.h"
#include "platform/render/ParticleSystem.h"
#include "platform/scene/GameObject.h"

namespace game {

void AutoDestructorFX::Awake() {
    if (auto* particles = Node().Get<platform::ParticleSystem>())
        particles->OnStopped.Add(this, &AutoDestructorFX::OnStopped);
}

void AutoDestructorFX::OnStopped() {
    SimplePool::Despawn(Node());
}

}  // namespace game
