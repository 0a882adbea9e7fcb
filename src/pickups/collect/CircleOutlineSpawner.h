#pragma once

#include "pickups/collect/CollectibleSpawner.h"

namespace game {

/// Places one pickup on each walkable point of a circle or an arc round itself. An arc keeps the full circle's step,
/// so it gets fewer points than `amount`.
class CircleOutlineSpawner : public CollectibleSpawner {
public:
    /// World units within which a point of the circle finds the mesh.
    static constexpr float kMeshSearch = 15.f;

    int amount = 0;
    float radius = 10.f;     ///< World units.
    float startAngle = 0.f;  ///< Degrees.
    float maxAngle = 360.f;  ///< Degrees.
    /// Computed on waking when empty; may be set ahead.
    std::vector<platform::Vec3> collectiblePositions;

    void Spawn() override;
    std::vector<platform::Ref<Collectible>> GetCollectible() override;

protected:
    void Awake() override;

private:
    void ComputePositions();

    std::vector<platform::Ref<Collectible>> collectibles;
    bool hasPositions = false;
    bool isSpawned = false;
};

}  // namespace game
