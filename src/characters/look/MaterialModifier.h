#pragma once

#include "platform/math/Color.h"
#include "platform/scene/Component.h"

namespace game {

/// Gives a renderer a main colour, a random one by default.
class MaterialModifier : public platform::Component {
public:
    bool isRandom = true;
    platform::Color mainColor{0.87f, 0.6525f, 0.6525f, 1.f};  ///< Hue 0, saturation 0.25, value 0.87.

private:
    void Start() override;
};

}  // namespace game
