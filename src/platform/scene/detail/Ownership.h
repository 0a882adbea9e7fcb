#pragma once

namespace platform {
class Object;
}

namespace platform::detail {

/// Drops the event listeners that were added with `owner`, which is being destroyed.
void DropListeners(const Object* owner);

}  // namespace platform::detail
