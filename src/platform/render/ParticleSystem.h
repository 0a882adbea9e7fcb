#pragma once

#include <cstdint>
#include <vector>

#include "platform/math/Color.h"
#include "platform/math/Math.h"
#include "platform/render/Material.h"
#include "platform/scene/Component.h"
#include "platform/scene/Event.h"

namespace platform {

/// A number of particles let out at once, some seconds into each cycle.
struct ParticleBurst {
    float time = 0.f;
    int count = 10;
};

/// How a particle system behaves. Ranges are (least, most), drawn evenly.
struct ParticleSettings {
    float duration = 1.f;  ///< Seconds of one cycle of emission.
    bool isLooping = false;
    bool playsOnAwake = true;
    Vec2 lifetime{1.f, 1.f};  ///< Seconds.
    Vec2 speed{2.f, 2.f};     ///< Units a second at birth.
    Vec2 size{0.2f, 0.2f};    ///< Units across at birth.
    float endSize = 1.f;      ///< Times the birth size, reached at death.
    Color startColor = colors::kWhite;
    Color endColor = colors::kWhite;  ///< Reached at death, opacity included.
    float gravity = 0.f;              ///< Units a second squared, downward.
    float drag = 0.f;                 ///< Share of the speed lost a second.
    float rate = 10.f;                ///< Particles a second during the cycle.
    std::vector<ParticleBurst> bursts;
    float shapeRadius = 0.f;   ///< Particles start anywhere inside this ball round the object.
    float coneAngle = 25.f;    ///< Degrees off the object's forward axis; 180 sends them every way.
    bool isWorldSpace = true;  ///< Particles stay behind when the object moves; otherwise they move with it.
    int maxParticles = 1000;
};

/// Particles that are born, fly and fade. They live in game time, whether or not anything is drawn, and draw from a
/// generator of their own, so that effects never change play. Systems that share a material are drawn together.
class ParticleSystem : public Component {
public:
    explicit ParticleSystem(ParticleSettings settings = {});

    ParticleSettings settings;

    /// Starts a cycle, or goes on after a pause; with children, the systems below it too.
    void Play(bool withChildren = true);
    /// Stops emitting; the living particles fly on unless cleared.
    void Stop(bool withChildren = true, bool clear = false);
    void Clear(bool withChildren = true);
    /// From `Play` until it has stopped emitting and its last particle has died.
    bool IsPlaying() const { return isPlaying; }
    bool IsEmitting() const { return isPlaying && isEmitting; }
    /// Seconds into the current cycle.
    float Time() const { return time; }
    /// Jumps into the cycle, as an effect that starts part way through.
    void SetTime(float seconds) { time = seconds; }
    size_t ParticleCount() const { return particles.size(); }

    MaterialPtr GetMaterial() const { return material; }
    /// Null takes the default soft dot.
    void SetMaterial(MaterialPtr newMaterial) { material = std::move(newMaterial); }

    /// Raised once when a playing system has stopped and its last particle has died, which pooled effects wait for.
    Event<> OnStopped;

    struct Particle {
        Vec3 position;
        Vec3 velocity;
        float age = 0.f;
        float lifetime = 1.f;
        float size = 1.f;
    };
    const std::vector<Particle>& Particles() const { return particles; }

private:
    friend class ParticleWorld;

    void OnEnterWorld() override;
    void OnLeaveWorld() override;
    void Advance(float seconds);
    void Emit(int count);
    template <class Action>
    void ForTree(bool withChildren, Action&& action);

    MaterialPtr material;
    std::vector<Particle> particles;
    float time = 0.f;
    float emissionDebt = 0.f;
    bool isPlaying = false;
    bool isEmitting = false;
};

}  // namespace platform
