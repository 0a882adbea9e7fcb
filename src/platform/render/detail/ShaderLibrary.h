#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace platform {

/// The compiled forms of the shaders. Material shader names map onto these.
enum class ShaderKind : uint8_t {
    Lit = 0,
    Unlit = 1,  ///< Also "Sprite" and "Particle".
    Sky = 2,
    Depth = 3,     ///< Shadow casting.
    Flat = 4,      ///< One colour: outlines and what shows through walls.
    Panorama = 5,  ///< A sky from a picture all round, in place of the gradient.
    Count
};

/// What a program of one kind leaves in or out, as bits. A variant without a feature lacks its code altogether: a
/// software rasteriser runs both sides of a branch for every pixel, even where the branch is the same for a whole draw.
enum class ShaderFeature : uint8_t {
    Cutout = 1,   ///< Leaves out pixels below the cut-off opacity.
    Look = 2,     ///< The materials' extra look: a zombie's lower part, a tint, blood, darkening and fading.
    Fog = 4,      ///< Fog by distance from the eye.
    Shadows = 8,  ///< The sun's shadows.
};
using ShaderFeatures = uint8_t;
inline constexpr size_t kShaderVariants = 16;

/// Where a program's values go; -1 for one that it does not read.
struct ShaderUniforms {
    int model = -1;
    int normalMatrix = -1;
    int viewProjection = -1;
    int shadowMatrix = -1;
    int eye = -1;
    int baseMap = -1;
    int mainTexST = -1;
    int color = -1;
    int cutoff = -1;
    int cutOffHeight = -1;
    int rootHeight = -1;
    int zombieColor = -1;
    int backColor = -1;
    int strength = -1;
    int transparency = -1;
    int blood = -1;
    int bloodColor = -1;
    int lightDirection = -1;
    int lightColor = -1;
    int ambient = -1;
    int shadowMap = -1;
    int shadowStrength = -1;
    int fogColor = -1;
    int fogRange = -1;
    int extrude = -1;
    int extrudeCenter = -1;
    int topColor = -1;
    int horizonColor = -1;
    int bottomColor = -1;
};

struct ShaderProgram {
    uint32_t program = 0;
    ShaderUniforms uniforms;
};

/// Compiles the shaders on first use, once for each device.
class ShaderLibrary {
public:
    /// The program of a material's shader; an unknown name is drawn as "Lit", with a warning.
    ShaderKind KindOf(std::string_view shaderName);
    /// The variant with `features` (bits of `ShaderFeature`). Only programs that cut out pixels lose the early
    /// rejection of hidden pixels before shading.
    const ShaderProgram& Get(ShaderKind kind, ShaderFeatures features = 0);
    /// Forgets programs of an earlier device.
    void Refresh(uint64_t generation);

private:
    std::array<ShaderProgram, kShaderVariants * size_t(ShaderKind::Count)> programs{};
    uint64_t generation = 0;
    std::vector<std::string> unknownNames;  ///< Warned about once each.
};

}  // namespace platform
