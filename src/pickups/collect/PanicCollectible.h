#pragma once

#include <vector>

#include "pickups/collect/Collectible.h"

namespace platform {
class NavMeshAgent;
}

namespace game {

class Character;
class MoveBehaviour;

/// The fleeing pickup: it runs over the walkable mesh away from the nearest character that comes close, and wanders
/// when nobody does.
class PanicCollectible : public Collectible {
public:
    /// World units within which a character is a threat, less its detection reduction.
    static constexpr float kThreatRange = 10.f;
    /// Offsets tried round the straight way out, in degrees each side, and the reach of each try in world units.
    static constexpr int kEscapeOffsets = 90;
    static constexpr float kEscapeProbe = 2.5f;
    /// How far along the escape direction the destination lies, in world units, and how far it may be from the mesh.
    static constexpr float kEscapeStep = 3.f;
    /// Wandering goes at least this far, in world units, and at most half the map or this far, whichever is more.
    static constexpr float kWanderMin = 10.f;
    static constexpr float kWanderMax = 50.f;

    platform::Ref<Character> character;  ///< Not used.
    /// Longest game seconds between two choices of destination.
    float changeDestinationTime = 1.f;
    std::vector<platform::Ref<MoveBehaviour>> moveBehaviours;  ///< Not used.

    void GetCollected(Collector* collector) override;
    void Respawn() override;
    void OnUpdate() override;

protected:
    void Awake() override;

private:
    bool ShouldChoose() const;
    void ChooseDestination();
    /// The living character nearest to the pickup within its reach; null when none.
    Character* FindThreat() const;
    platform::Vec3 EscapeDirection(const Character& threat) const;

    platform::Ref<platform::NavMeshAgent> navigationAgent;
    float lastDestinationTime = 0.f;
};

}  // namespace game
