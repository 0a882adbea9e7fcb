#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "platform/render/ShaderProperties.h"

namespace platform {

/// How a material's colour meets what lies behind it.
enum class BlendMode : uint8_t {
    Opaque = 0,
    Cutout = 1,       ///< Opaque, with pixels below "_Cutoff" opacity left out.
    Transparent = 2,  ///< Mixed by opacity, drawn after opaque things from far to near.
    Additive = 3,     ///< Adds light, as flashes and sparks do.
};

namespace renderQueues {
inline constexpr int kOpaque = 2000;
inline constexpr int kCutout = 2450;
inline constexpr int kTransparent = 3000;  ///< From here on things are drawn from far to near, without depth writes.
}  // namespace renderQueues

/// A shader by name and the values that it draws with. The shaders are "Lit" (lit by the sun and ambient light, with
/// shadows and fog), "Unlit", "Sprite", "Particle" and "Sky". They read "_BaseMap" (or "_MainTex") times "_Color", with
/// "_MainTex_ST" as scale (x, y) and offset (z, w) of the texture coordinates, and "_Cutoff" for cut-out blending. The
/// body shaders also read "_CutOffHeight" (units above the object's root below which "_ZombieColor" tints the body),
/// "_BackColor" (mixed over the picture by its opacity), "_Strength" (fades the picture to black, 0 to 1),
/// "_Transparency" (0 solid to 1 unseen, for transparent blending) and "_Blood" (0 to 1 of "_BloodColor").
class Material : public ShaderProperties {
public:
    explicit Material(std::string shaderName = "Lit", BlendMode blend = BlendMode::Opaque);

    const std::string& ShaderName() const { return shaderName; }
    BlendMode Blend() const { return blend; }
    /// Also moves the render queue to the blend's default.
    void SetBlend(BlendMode newBlend);
    /// Lower queues draw first.
    int RenderQueue() const { return renderQueue; }
    /// Drawn from both sides.
    bool IsTwoSided() const { return isTwoSided; }
    void SetTwoSided(bool twoSided) { isTwoSided = twoSided; }

    /// "_Color".
    Color MainColor() const { return GetColor("_Color"); }
    void SetMainColor(const Color& color) { SetColor("_Color", color); }
    /// "_BaseMap", or else "_MainTex".
    TexturePtr MainTexture() const;
    void SetMainTexture(TexturePtr texture) { SetTexture("_BaseMap", std::move(texture)); }

    /// A copy that can be changed on its own.
    std::shared_ptr<Material> Clone() const { return std::make_shared<Material>(*this); }

private:
    std::string shaderName;
    BlendMode blend;
    int renderQueue;
    bool isTwoSided = false;
};

using MaterialPtr = std::shared_ptr<Material>;

}  // namespace platform
