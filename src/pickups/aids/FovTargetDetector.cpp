/*
 * Keeps `BreakableObjects` in step with the trigger's enter and exit events. `Awake` gives the
 * object its body and layer, while the trigger colliders come from `Init` or `AddCollider`.
 * Readers take the list as it stands; no query is made here.
 */
#include "pickups/aids/FovTargetDetector.h"

#include <algorithm>

#include "weapons/breakable/BreakableObject.h"

namespace game {

void FovTargetDetector::Awake() {
    // Kinematic, so that the trigger also hears the props' static colliders.
    auto& body = Node().Add<platform::Rigidbody>();
    body.SetKinematic(true);
    rigidbody = body;
    Node().SetLayer(layers::kDetector);
}

void FovTargetDetector::Remove(FovTargetDetector* detector) {
    if (detector) platform::Destroy(detector->Node());
}

void FovTargetDetector::OnTriggerEnter(platform::Collider& other) {
    // The prop is looked up on the collider's own object; other colliders are ignored.
    if (auto* prop = other.Node().Get<BreakableObject>()) BreakableObjects.emplace_back(*prop);
}

void FovTargetDetector::OnTriggerExit(platform::Collider& other) {
    if (auto* prop = other.Node().Get<BreakableObject>()) {
        std::erase_if(BreakableObjects,
                      [&](const platform::Ref<BreakableObject>& entry) { return entry.Get() == prop; });
    }
}

}  // namespace game
