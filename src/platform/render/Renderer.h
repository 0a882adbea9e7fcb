#pragma once

#include <vector>

#include "platform/math/Bounds.h"
#include "platform/render/Material.h"
#include "platform/scene/Component.h"

namespace platform {

struct DrawItem;
class DrawList;

/// Something that cameras draw while it is active and enabled, on its object's layer. Material slot n draws sub-mesh n.
class Renderer : public Component {
public:
    const std::vector<MaterialPtr>& Materials() const { return materials; }
    void SetMaterials(std::vector<MaterialPtr> newMaterials) { materials = std::move(newMaterials); }
    /// Slot 0; null when there is none.
    MaterialPtr GetMaterial() const { return materials.empty() ? nullptr : materials.front(); }
    void SetMaterial(MaterialPtr material);

    /// Copies this renderer's own values into `block`, as a starting point for changing them.
    void GetPropertyBlock(MaterialPropertyBlock& block) const { block = properties; }
    /// Values laid over every slot's material, for this renderer alone. An empty block removes them.
    void SetPropertyBlock(const MaterialPropertyBlock& block) { properties = block; }

    bool CastsShadows() const { return castsShadows; }
    void SetCastsShadows(bool casts) { castsShadows = casts; }

    /// The box round what is drawn, in world space.
    virtual Bounds WorldBounds() const = 0;

protected:
    Renderer() = default;
    const MaterialPropertyBlock& Properties() const { return properties; }

private:
    friend class RenderWorld;

    void OnEnterWorld() override;
    void OnLeaveWorld() override;
    /// Adds what it draws through `camera`'s eyes.
    virtual void Collect(DrawList& list, const Vec3& eye) const = 0;

    std::vector<MaterialPtr> materials;
    MaterialPropertyBlock properties;
    bool castsShadows = true;
};

}  // namespace platform
