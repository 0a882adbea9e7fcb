#pragma once

#include "platform/scene/Component.h"

namespace game {

/// A component that does nothing at its start or in any frame; scenes may carry it as a marker.
class TestCompression : public platform::Component {
private:
    void Start() override {}
    void Update() override {}
};

}  // namespace game
