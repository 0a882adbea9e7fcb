/*
 * Keeps a list of the fire spots inside its trigger, filled and emptied by the enter and exit
 * callbacks.
 */
#include "weapons/breakable/FireDetector.h"

#include <algorithm>

#include "platform/physics/Rigidbody.h"
#include "weapons/breakable/Fire.h"

namespace game {

void FireDetector::Awake() {
    // A kinematic body lets the triggers hear fire spots that stand still.
    auto& rigidbody = Node().Add<platform::Rigidbody>();
    rigidbody.SetKinematic(true);
    body = &rigidbody;
    Node().SetLayer(layers::kDetector);
}

void FireDetector::Remove(FireDetector* detector) {
    if (detector) platform::Destroy(detector->Node());
}

void FireDetector::OnTriggerEnter(platform::Collider& other) {
    Fire* fire = other.Node().Get<Fire>();
    // A fire that enters again while listed, for example through a second collider, is not added
    // twice.
    if (!fire || std::find(fires.begin(), fires.end(), fire) != fires.end()) return;
    fires.emplace_back(fire);
}

void FireDetector::OnTriggerExit(platform::Collider& other) {
    Fire* fire = other.Node().Get<Fire>();
    if (!fire) return;
    // Leaving stops the putting out.
    fire->SetIsBeingExtinguished(false);
    // The sweep also drops entries whose fire no longer exists.
    std::erase_if(fires, [fire](const platform::Ref<Fire>& held) { return held == fire || !held; });
}

}  // namespace game
