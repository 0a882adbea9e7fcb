#pragma once

#include <memory>

#include "platform/math/Color.h"
#include "platform/render/Material.h"
#include "platform/scene/Layer.h"

namespace platform {

/// A way of drawing the world that can be switched as a whole, as the vision bonus does to see bodies through walls.
struct RenderPipeline {
    /// What shows through whatever hides it, in `seeThroughColor`.
    LayerMask seeThroughLayers = 0;
    Color seeThroughColor{1.f, 0.2f, 0.2f, 0.6f};
    int msaaSamples = -1;  ///< Smoothing of edges that it asks of the device; -1 leaves it.
};

using RenderPipelinePtr = std::shared_ptr<const RenderPipeline>;

/// The look of the running application's world: light, fog, sky and the drawing configuration.
class RenderSettings {
public:
    /// Light that reaches everything from everywhere.
    static Color Ambient();
    static void SetAmbient(const Color& color);

    /// Things fade into the fog colour between the start and end distances from the camera, in world units.
    static bool IsFogOn();
    static void SetFogOn(bool on);
    static Color FogColor();
    static void SetFogColor(const Color& color);
    static Vec2 FogRange();
    static void SetFogRange(float start, float end);

    /// A material of the "Sky" shader: "_TopColor", "_HorizonColor" and "_BottomColor", or a panorama as "_MainTex".
    /// Null for none.
    static MaterialPtr Sky();
    static void SetSky(MaterialPtr material);

    /// Never null; the default draws nothing through walls.
    static RenderPipelinePtr Pipeline();
    static void SetPipeline(RenderPipelinePtr pipeline);
};

}  // namespace platform
