/*
 * Runs particle effects in steps of time. Entering the world registers a system and may start it;
 * from then on `Advance` moves the living particles, lets out new ones through `Emit` and ends the
 * run. Emitting and playing are separate states, so a system that has stopped emitting keeps
 * playing until its last particle is gone. All systems draw from one random generator in the
 * particle world.
 */
#include "platform/render/ParticleSystem.h"

#include "platform/render/detail/ParticleWorld.h"
#include "platform/render/detail/RenderWorld.h"
#include "platform/scene/GameObject.h"

namespace platform {

namespace {
constexpr float kShortestCycle = 1e-3f;  ///< Seconds; a cycle of zero length would never end.
}  // namespace

ParticleSystem::ParticleSystem(ParticleSettings settings) : settings(std::move(settings)) {}

template <class Action>
void ParticleSystem::ForTree(bool withChildren, Action&& action) {
    if (!withChildren) {
        action(*this);
        return;
    }
    for (ParticleSystem* system : Node().GetAllInChildren<ParticleSystem>()) action(*system);
}

void ParticleSystem::Play(bool withChildren) {
    ForTree(withChildren, [](ParticleSystem& system) {
        // A finished single cycle rests at its end and starts over; a time chosen with `SetTime`
        // inside the cycle is kept.
        if (!system.isEmitting && system.time >= system.settings.duration) system.time = 0.f;
        if (!system.isPlaying) system.emissionDebt = 0.f;
        system.isPlaying = true;
        system.isEmitting = true;
    });
}

void ParticleSystem::Stop(bool withChildren, bool clear) {
    ForTree(withChildren, [clear](ParticleSystem& system) {
        // `isPlaying` stays set, so that `Advance` can age the remaining particles and raise
        // `OnStopped`, even after a clear.
        system.isEmitting = false;
        system.time = 0.f;
        if (clear) system.particles.clear();
    });
}

void ParticleSystem::Clear(bool withChildren) {
    ForTree(withChildren, [](ParticleSystem& system) { system.particles.clear(); });
}

void ParticleSystem::OnEnterWorld() {
    RenderWorld::Insert(ParticleWorld::Get().systems, this);
    if (settings.playsOnAwake && !isPlaying) {
        time = 0.f;
        // Without children, because each system's own `playsOnAwake` decides for it on entry.
        Play(false);
    }
}

void ParticleSystem::OnLeaveWorld() {
    RenderWorld::Erase(ParticleWorld::Get().systems, this);
    // An effect that is put away comes back clean, as pooled ones do.
    particles.clear();
    isPlaying = false;
    isEmitting = false;
}

void ParticleSystem::Advance(float seconds) {
    if (!isPlaying) return;
    // With drag 2 and a step of 0.1 s, 0.8 of the velocity stays. The floor of zero stops a long
    // step from reversing it.
    const float keep = std::max(0.f, 1.f - settings.drag * seconds);
    // Runs before emission, so new particles stay at their birth place until the next step.
    std::erase_if(particles, [&](Particle& particle) {
        particle.age += seconds;
        if (particle.age >= particle.lifetime) return true;
        particle.velocity.y -= settings.gravity * seconds;
        particle.velocity *= keep;
        particle.position += particle.velocity * seconds;
        return false;
    });

    const float duration = std::max(settings.duration, kShortestCycle);
    float remaining = seconds;
    // A long step is cut at cycle ends: 0.5 s from time 0.75 of a looping 1 s cycle runs 0.25 s
    // there and 0.25 s in the next.
    while (isEmitting && remaining > 0.f) {
        const float step = std::min(remaining, duration - time);
        for (const ParticleBurst& burst : settings.bursts) {
            // The start counts and the end does not, so a burst on the border of two steps fires
            // once.
            if (burst.time >= time && burst.time < time + step) Emit(burst.count);
        }
        // Fractions carry over: rate 10 over 0.25 s owes 2.5, so 2 come out and 0.5 waits.
        emissionDebt += settings.rate * step;
        const int due = int(emissionDebt);
        emissionDebt -= float(due);
        Emit(due);
        time += step;
        remaining -= step;
        if (time >= duration) {
            if (settings.isLooping) {
                time = 0.f;
            } else {
                time = duration;
                isEmitting = false;
            }
        }
    }
    if (!isEmitting && particles.empty()) {
        // Cleared before raising, so a handler that calls `Play` again is not undone.
        isPlaying = false;
        OnStopped.Raise();
    }
}

void ParticleSystem::Emit(int count) {
    RandomGenerator& random = ParticleWorld::Get().random;
    const Mat4& placement = Node().WorldMatrix();
    const Quat rotation = Node().Rotation();
    const float widest = std::cos(glm::clamp(settings.coneAngle, 0.f, 180.f) * kDegToRad);
    // At the limit the rest of the count is dropped, not made up later.
    for (int i = 0; i < count && int(particles.size()) < settings.maxParticles; ++i) {
        Particle particle;
        // Blends the cosine rather than the angle, since equal steps of cosine cover equal areas
        // of a sphere; directions do not crowd round the axis.
        const float cosine = Lerp(1.f, widest, random.Value());
        const float sine = std::sqrt(std::max(0.f, 1.f - cosine * cosine));
        const float turn = random.Range(0.f, 2.f * kPi);
        const Vec3 direction{sine * std::cos(turn), sine * std::sin(turn), cosine};
        const Vec3 start = random.InsideUnitSphere() * settings.shapeRadius;
        const float speed = random.Range(settings.speed.x, settings.speed.y);
        if (settings.isWorldSpace) {
            particle.position = Vec3(placement * Vec4(start, 1.f));
            // Rotation alone, so the object's scale moves the start point but does not change the
            // speed.
            particle.velocity = rotation * direction * speed;
        } else {
            particle.position = start;
            particle.velocity = direction * speed;
        }
        particle.lifetime = random.Range(settings.lifetime.x, settings.lifetime.y);
        particle.size = random.Range(settings.size.x, settings.size.y);
        particles.push_back(particle);
    }
}

}  // namespace platform
