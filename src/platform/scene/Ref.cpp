/*
 * Ends an object's life in step with its handles: the `Life` record is deleted by its last holder,
 * object or `Ref`.
 */
#include "platform/scene/Ref.h"

#include <stdexcept>

#include "platform/scene/detail/Ownership.h"

namespace platform {

Object::~Object() {
    // Comes first, so that handles already test false while listeners are dropped.
    MarkDestroyed();
    detail::DropListeners(this);
    Release(life);
}

void Object::Release(Life* life) {
    if (--life->holders == 0) delete life;
}

void Object::ThrowMissing() {
    throw std::runtime_error("the object that this handle points at is gone");
}

}  // namespace platform
