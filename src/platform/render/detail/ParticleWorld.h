#pragma once

#include <vector>

#include "platform/math/RandomGenerator.h"
#include "platform/render/Material.h"
#include "platform/render/detail/MeshBuffers.h"
#include "platform/scene/Layer.h"

namespace platform {

class ParticleSystem;
class TrailRenderer;

/// Geometry of effects that share a material, drawn with one call.
struct EffectBatch {
    const Material* material = nullptr;
    std::vector<Vertex> vertices;
    std::vector<uint32_t> indices;
};

/// Moves the running application's particles and trails in game time, and builds their geometry for cameras.
class ParticleWorld {
public:
    static ParticleWorld& Get();
    ParticleWorld();

    /// Appends the effects on the layers of `mask` as seen from `eye`, looking with `view`; batches by material in the
    /// order first met.
    void Build(LayerMask mask, const Vec3& eye, const Quat& view, std::vector<EffectBatch>& batches) const;

    std::vector<ParticleSystem*> systems;
    std::vector<TrailRenderer*> trails;
    /// Apart from the game's, so that effects never change play.
    RandomGenerator random;
    MaterialPtr defaultMaterial;

private:
    void Advance();
    static EffectBatch& BatchFor(const Material* material, std::vector<EffectBatch>& batches);
};

}  // namespace platform
