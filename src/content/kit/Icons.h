#pragma once

#include "content/kit/Model.h"
#include "platform/render/Image.h"
#include "platform/render/Texture.h"

namespace content {

/// How an icon shows its model.
struct IconView {
    Vec2i size{128, 128};  ///< Pixels.
    /// Degrees that the model turns about its up axis before the camera, which looks along +z at it: 180 shows its
    /// front. The default shows the front turned a little to the model's right.
    float yaw = 160.f;
    /// Degrees that the model's top then tips toward the camera, so that it is seen from above.
    float pitch = 12.f;

    /// From the model's frame to the camera's.
    Mat4 Turn() const { return glm::mat4_cast(Euler(-pitch, 0.f, 0.f) * Euler(0.f, yaw, 0.f)); }
    Color background = colors::kClear;
    float margin = 0.08f;  ///< The share of the picture left clear round the model.
};

/// The layer that icon cameras draw, which no other camera should.
inline constexpr int kIconLayer = 30;

/// A picture of the model drawn without a graphics device: flat-shaded, with its textures, seen with no perspective.
Image DrawFlatIcon(const Model& model, const IconView& view = {});

/// The model's icon as a texture. Its pixels in memory are the flat drawing, so that play is the same with or without
/// a graphics device; while one is open, a camera instead draws the model into the texture on the device in the next
/// frame, lit and shaded as the world is, far below the world on `kIconLayer`, and main memory gives the flat drawing
/// up once the device has the texture.
TexturePtr MakeIcon(const Model& model, const IconView& view = {});

}  // namespace content
