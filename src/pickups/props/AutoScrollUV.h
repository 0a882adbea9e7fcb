#pragma once

#include <string>

#include "platform/scene/Component.h"
#include "platform/scene/Ref.h"

namespace platform {
class Renderer;
}

namespace game {

/// Slides a texture across its renderer at a steady pace: running water, a moving belt.
class AutoScrollUV : public platform::Component {
public:
    int targetMaterialSlot = 0;
    std::string propertyName = "_MainTex";  ///< Its "_ST" vector holds the offset.
    platform::Vec2 scrollSpeed{0.f};        ///< Texture widths per game second.

    const platform::Vec2& Offset() const { return offset; }

private:
    void Start() override;
    void Update() override;

    platform::Ref<platform::Renderer> renderer;
    platform::Vec2 offset{0.f};
};

}  // namespace game
