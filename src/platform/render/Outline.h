#pragma once

#include "platform/math/Color.h"
#include "platform/scene/Component.h"

namespace platform {

/// A highlight round the mesh renderers of its object and the objects below it, as on a prop that the player can use.
class Outline : public Component {
public:
    bool IsShown() const { return isShown; }
    void SetShown(bool shown) { isShown = shown; }
    const Color& GetColor() const { return color; }
    void SetColor(const Color& newColor) { color = newColor; }
    /// World units that the highlight stands out.
    float Width() const { return width; }
    void SetWidth(float units) { width = units; }

private:
    void OnEnterWorld() override;
    void OnLeaveWorld() override;

    Color color = colors::kYellow;
    float width = 0.05f;
    bool isShown = true;
};

}  // namespace platform
