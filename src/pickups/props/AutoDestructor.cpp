/*
 * Starts a delayed call on each enabling and cancels it on disabling, so an object switched off
 * early and used again gets its full time anew. The call then pools, disables or destroys the
 * object.
 */
#include "pickups/props/AutoDestructor.h"

#include "core/shared/SimplePool.h"
#include "platform/scene/GameObject.h"
#include "platform/tween/Tweens.h"

namespace game {

void AutoDestructor::OnEnable() {
    pending = platform::tween::DelayedCall(*this, timeDestroy, [this] { AutoDestroy(); });
}

void AutoDestructor::OnDisable() {
    pending.Kill();
}

void AutoDestructor::AutoDestroy() {
    if (isPutToPool || typeDestroy == TypeDestroy::PutToPool) {
        SimplePool::Despawn(Node());
    } else if (typeDestroy == TypeDestroy::Disable) {
        Node().SetActive(false);
    } else {
        platform::Destroy(Node());
    }
}

}  // namespace game
