#pragma once

#include <vector>

#include "platform/scene/Component.h"
#include "platform/scene/Ref.h"
#include "platform/tween/Sequence.h"

namespace platform {
class AudioSource;
class Collider;
}  // namespace platform

namespace game {

class Character;

/// One of a pair of holes: a living character of the level that steps into its catch area jumps down into it and out
/// of its partner. A character in transit cannot move, kill, die or be caught again.
class TeleportationHole : public platform::Component {
public:
    /// World units below the catching hole's centre that a character sinks to before it comes out of the partner.
    static constexpr float kSinkDepth = 2.5f;
    /// World units that each of the two jumps rises.
    static constexpr float kJumpHeight = 5.f;
    /// Game seconds of each jump.
    static constexpr float kJumpTime = 0.5f;
    /// Game seconds in which a computer character shrinks to nothing on the way in, and grows back on the way out.
    static constexpr float kShrinkTime = 0.4f;
    static constexpr float kGrowTime = 0.5f;

    // Set in the level.
    platform::Ref<TeleportationHole> connectedHole;
    platform::Ref<platform::GameObject> positionAfterTeleportation;  ///< Where arrivals land.
    platform::Ref<platform::Collider> portalCollider;                ///< Its bounds are the catch area.
    platform::Ref<platform::GameObject> holeCenter;
    platform::Ref<platform::AudioSource> audioSource;  ///< Where the arrivals' sounds play.

    TeleportationHole* ConnectedHole() const { return connectedHole.Get(); }
    /// Carries `character` from the point `from` (the catching hole's centre) out of this hole; nothing for a missing
    /// character or one already in transit.
    void Teleport(Character* character, const platform::Vec3& from);
    /// The characters in transit through any hole, in the order they were caught.
    static const std::vector<platform::Ref<Character>>& TeleportingObjects() { return Shared().teleporting; }

private:
    struct Transit {
        platform::Ref<Character> character;
        platform::Sequence sequence;
    };
    struct Teleporting {
        std::vector<platform::Ref<Character>> teleporting;
    };
    static Teleporting& Shared();

    void Awake() override;
    void Update() override;
    /// A level that ends while someone is in transit sets that character down as if it had landed.
    void OnDestroy() override;
    /// The transit's end: out of the set, collider on, mortal and free again.
    void Land(Character& character);

    std::vector<Transit> transits;
};

}  // namespace game
