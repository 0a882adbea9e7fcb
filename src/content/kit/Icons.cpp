#include "content/kit/Icons.h"

#include "content/kit/FlatDrawing.h"
#include "content/kit/ModelBuilder.h"
#include "platform/render/Camera.h"
#include "platform/render/Graphics.h"

namespace content {

namespace {

constexpr float kStageDepth = -20000.f;      ///< Height of the icon stages, out of reach of every other camera.
constexpr float kStageSpacing = 100.f;       ///< Units between stages, so that icons made in one frame stay apart.
constexpr float kCameraDistance = 10.f;      ///< Units from the camera to the front of the model.
constexpr float kIconCameraDepth = -1000.f;  ///< Before every other camera, so that what shows an icon shows it fresh.

/// Takes down its stage once the frame in which the camera drew has passed.
class IconStage : public Component {
    void LateUpdate() override {
        if (hasDrawn) Destroy(Node());
        hasDrawn = true;
    }

    bool hasDrawn = false;
};

struct IconStages {
    int made = 0;
};

}  // namespace

Image DrawFlatIcon(const Model& model, const IconView& view) {
    const Mat4 turn = view.Turn();
    std::vector<Geometry> solids(model.parts.size());
    std::vector<TexturePtr> textures;  // the drawing reads their pixels
    FlatDrawing drawing(view.size, view.margin);
    for (size_t i = 0; i < model.parts.size(); ++i) {
        const ModelPart& part = model.parts[i];
        solids[i].Append(Geometry::Make(part.shape, part.size, part.round),
                         turn * model.MatrixInModel(int(i)) * glm::translate(Mat4(1.f), part.offset), part.color);
        if (!part.texture.empty()) textures.push_back(LoadTexture(part.texture));
        drawing.Add(solids[i], part.texture.empty() ? nullptr : &textures.back()->Pixels());
    }
    return drawing.Draw(view.background);
}

}  // namespace content

namespace content {

TexturePtr MakeIcon(const Model& model, const IconView& view) {
    auto texture =
        std::make_shared<Texture>(DrawFlatIcon(model, view), TextureFilter::Linear, TextureWrap::Clamp, false);
    if (!Graphics::IsOpen() || !Application::Exists()) return texture;
    // The camera's drawing on the device replaces the flat one, which main memory need not keep.
    texture->LeavePixelsToDevice();
    const int index = AppState<IconStages>().made++;
    GameObject& stage = GameObject::Create("Icon " + model.name);
    stage.SetPosition({float(index % 100) * kStageSpacing, kStageDepth - float(index / 100) * kStageSpacing, 0.f});
    GameObject& holder = stage.CreateChild("Model");
    holder.SetLocalRotation(glm::quat_cast(glm::mat3(view.Turn())));
    BuildModel(holder, model);

    Geometry turned;
    turned.Append(model.RestGeometry(), view.Turn());
    const Bounds bounds = turned.LocalBounds();
    const Vec2 extent = glm::max(Vec2(bounds.Size()), Vec2(1e-3f)) / (1.f - 2.f * view.margin);
    const float aspect = float(view.size.x) / float(std::max(view.size.y, 1));
    GameObject& eye =
        stage.CreateChild("Camera", {bounds.Center().x, bounds.Center().y, bounds.min.z - kCameraDistance});
    auto& camera = eye.Add<Camera>();
    camera.SetOrthographic(true);
    camera.SetOrthographicSize(std::max(extent.y, extent.x / aspect) / 2.f);
    camera.SetClipPlanes(1.f, kCameraDistance * 2.f + bounds.Size().z);
    camera.SetClear(CameraClear::Color);
    camera.SetBackground(view.background);
    camera.SetCullingMask(MaskOf(kIconLayer));
    camera.SetTargetTexture(texture);
    camera.SetDepth(kIconCameraDepth);
    stage.ForEachInTree([](GameObject& object) { object.SetLayer(kIconLayer); });
    stage.Add<IconStage>();
    return texture;
}

}  // namespace content
