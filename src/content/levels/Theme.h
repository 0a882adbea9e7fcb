#pragma once

#include <optional>
#include <string>

#include "content/kit/Asset.h"

namespace content {

/// The look of a map, from a file of `assets/themes/`: the colours of its surfaces, its sky, fog and sun.
///
///     {"floor": "#7cbf4a", "wall": "#d9b48a", "cover": "#a8703f", "step": "#93cf5b", "ambient": "#7d8aa0",
///      "sky": {"top": "#3f8fe6", "horizon": "#cfe9ff", "bottom": "#89b86a"},
///      "fog": {"color": "#cfe9ff", "start": 60, "end": 220},
///      "sun": {"color": "#fff3dc", "intensity": 1.1, "angles": [50, -35, 0]},
///      "textures": {"floor": {...}, "wall": {...}, "cover": {...}, "step": {...}}}
///
/// Each surface may instead be painted from a texture recipe, which then gives its colour.
struct Theme {
    /// `name` is a file of `assets/themes/` without its extension.
    static Theme Load(const std::string& name);
    explicit Theme(const Asset& file);

    Color floor;
    Color wall;
    Color cover;
    Color step;  ///< Raised ground.
    Color ambient;
    Color skyTop;
    Color skyHorizon;
    Color skyBottom;
    Color fogColor;
    float fogStart = 0.f;  ///< World units from the camera.
    float fogEnd = 0.f;
    Color sunColor;
    float sunIntensity = 1.f;
    Vec3 sunAngles;  ///< Degrees; the sun shines along the forward axis turned by these.
    std::optional<Asset> floorTexture;
    std::optional<Asset> wallTexture;
    std::optional<Asset> coverTexture;
    std::optional<Asset> stepTexture;
};

}  // namespace content
