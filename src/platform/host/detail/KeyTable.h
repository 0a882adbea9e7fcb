#pragma once

#include <functional>
#include <vector>

#include "platform/host/KeyBindings.h"

namespace platform::host {

/// The bindings that controls made with the running application.
struct KeyTable {
    struct KeyBinding {
        Key key;
        Ref<Object> owner;
        std::function<void(bool isDown)> tap;
    };
    struct StickBinding {
        Stick stick;
        Ref<Object> owner;
        std::function<Vec2()> origin;
    };

    static KeyTable& Get();

    /// The live binding of `key` that was made last, or null.
    const KeyBinding* Find(Key key) const;
    /// Where the finger of `stick` goes down on a screen of `screen` pixels.
    Vec2 Origin(Stick stick, const Vec2i& screen) const;

    std::vector<KeyBinding> keys;
    std::vector<StickBinding> sticks;
};

}  // namespace platform::host
