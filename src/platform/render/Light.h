#pragma once

#include "platform/math/Color.h"
#include "platform/scene/Component.h"

namespace platform {

/// The sun: light along its object's forward axis, the same everywhere. The first enabled one lights the world.
class Light : public Component {
public:
    const Color& GetColor() const { return color; }
    void SetColor(const Color& newColor) { color = newColor; }
    float Intensity() const { return intensity; }
    void SetIntensity(float newIntensity) { intensity = newIntensity; }
    bool HasShadows() const { return hasShadows; }
    void SetShadows(bool shadows) { hasShadows = shadows; }
    /// 0 for no darkening in shadow, 1 for no sunlight there.
    float ShadowStrength() const { return shadowStrength; }
    void SetShadowStrength(float strength) { shadowStrength = strength; }

private:
    void OnEnterWorld() override;
    void OnLeaveWorld() override;

    Color color = colors::kWhite;
    float intensity = 1.f;
    bool hasShadows = true;
    float shadowStrength = 0.8f;
};

}  // namespace platform
