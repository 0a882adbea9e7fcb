/*
 * Passes a component's enabled switch on to the lifecycle and its routines to the scheduler.
 */
#include "platform/scene/Component.h"

#include "platform/scene/GameObject.h"
#include "platform/scene/detail/Lifecycle.h"
#include "platform/scene/detail/Scheduler.h"

namespace platform {

void Component::SetEnabled(bool enabled) {
    if (isEnabled == enabled) return;
    isEnabled = enabled;
    Lifecycle::SetEnabled(*this);
}

Task Component::StartRoutine(Routine routine) {
    // When the component cannot host a routine, the caller gets a default-made Task.
    if (IsDestroyed() || !node || !node->IsActiveInHierarchy()) return {};
    return Scheduler::Start(std::move(routine), *this, this);
}

void Component::StopAllRoutines() {
    if (hostedRoutines > 0) Scheduler::StopHostedBy(*this);
}

}  // namespace platform
