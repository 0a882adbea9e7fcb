#pragma once

#include <vector>

#include "core/PlatformTypes.h"
#include "platform/math/Math.h"
#include "platform/scene/Component.h"

namespace game {

/// Switches a body between its animator and its jointed bones.
class RagdollController : public platform::Component {
public:
    bool active = false;                                                 ///< The state at creation.
    std::vector<platform::Ref<platform::Rigidbody>> ragdollRigidbodies;  ///< The bones; killing weapons push the first.
    platform::Ref<platform::Animator> animator;                          ///< The object's own when left empty.
    platform::Ref<platform::Rigidbody> hip;
    platform::Ref<platform::Rigidbody> head;

    bool Active() const { return active; }
    const std::vector<platform::Ref<platform::Rigidbody>>& RagdollRigidbodies() const { return ragdollRigidbodies; }
    platform::Animator* GetAnimator() const { return animator.Get(); }
    platform::Rigidbody* Hip() const { return hip.Get(); }
    platform::Rigidbody* Head() const { return head.Get(); }

    void SetRagdollActive(bool isActive);

private:
    void Awake() override;
    platform::Routine Freeze();

    platform::Vec3 DefaultLocalPosition{0.f};  ///< Taken at creation.
    platform::Quat DefaultLocalRotation{1.f, 0.f, 0.f, 0.f};
    std::vector<platform::Vec3> cachedPositions;  ///< Each bone's local pose when the ragdoll was switched on.
    std::vector<platform::Quat> cachedRotations;
};

}  // namespace game
