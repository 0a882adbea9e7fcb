#pragma once

#include <string>

#include "core/PlatformTypes.h"
#include "platform/scene/Component.h"

namespace game {

/// Ping-pongs a material value between two bounds, a fixed step per frame.
class MaterialValueModifier : public platform::Component {
public:
    int targetMaterialSlot = 0;
    std::string propertyName = "_MainTex";
    float valueMin = 0.f;
    float valueMax = 0.f;
    float speed = 0.1f;  ///< Per frame, not scaled by frame time.

private:
    void Start() override;
    void Update() override;

    platform::Ref<platform::Renderer> rend;
    MaterialPtr material;  ///< The slot's own copy.
    float value = 0.f;
};

}  // namespace game
