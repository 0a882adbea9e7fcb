#pragma once

#include <memory>
#include <string>

#include <fmt/format.h>
#include <gmock/gmock.h>

#include "platform/render/Camera.h"
#include "platform/render/Graphics.h"
#include "platform/render/Material.h"
#include "platform/render/Mesh.h"
#include "platform/render/MeshRenderer.h"
#include "platform/render/OffscreenDevice.h"
#include "platform/scene/GameObject.h"
#include "support/WorldTest.h"

namespace test {

inline std::string Describe(const platform::Color& color) {
    return fmt::format("({:.3f}, {:.3f}, {:.3f}, {:.3f})", color.r, color.g, color.b, color.a);
}

/// A colour within a few steps of 8 bits of another, opacity included.
MATCHER_P(LooksLike, expected, "looks like " + Describe(expected)) {
    *result_listener << "which is " << Describe(arg);
    return glm::all(glm::lessThan(glm::abs(arg - expected), platform::Vec4(0.03f)));
}

/// A running application that draws on an offscreen device, with helpers to build a scene and look at its pixels.
class RenderTest : public WorldTest {
protected:
    static constexpr platform::Vec2i kScreen{96, 64};

    explicit RenderTest(int msaaSamples = 0) : device(OpenOffscreenDevice(kScreen, msaaSamples)) {}

    /// A camera at `position` looking along +z, drawing on a black background.
    platform::Camera& AddCamera(const platform::Vec3& position = {}, platform::LayerMask mask = platform::kAllLayers) {
        platform::GameObject& object = platform::GameObject::Create("camera");
        object.SetPosition(position);
        auto& camera = object.Add<platform::Camera>();
        camera.SetClear(platform::CameraClear::Color);
        camera.SetBackground(platform::colors::kBlack);
        camera.SetCullingMask(mask);
        return camera;
    }

    static platform::MaterialPtr Flat(const platform::Color& color) {
        auto material = std::make_shared<platform::Material>("Unlit");
        material->SetMainColor(color);
        return material;
    }

    /// A box of one flat colour.
    platform::MeshRenderer& AddBox(const platform::Vec3& position, const platform::Color& color, int layer = 0,
                                   const platform::Vec3& size = platform::kOne) {
        platform::GameObject& object = platform::GameObject::Create("box");
        object.SetPosition(position);
        object.SetLayer(layer);
        return object.Add<platform::MeshRenderer>(platform::Mesh::Box(size), Flat(color));
    }

    /// Draws one frame and answers its picture.
    platform::Image Frame() {
        Step();
        return device->ReadFrame();
    }

    /// The pixel at fractions of the screen from the bottom left, as the game measures.
    static platform::Color At(const platform::Image& frame, float x, float y) {
        return frame.Pixel(int(x * float(frame.width - 1)), int((1.f - y) * float(frame.height - 1)));
    }

    std::unique_ptr<platform::Graphics> device;
};

}  // namespace test
