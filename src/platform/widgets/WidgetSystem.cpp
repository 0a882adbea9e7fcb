#include "platform/widgets/WidgetSystem.h"

#include <algorithm>

#include "platform/input/Input.h"
#include "platform/render/Overlay.h"
#include "platform/scene/Application.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Log.h"
#include "platform/widgets/Button.h"
#include "platform/widgets/Canvas.h"
#include "platform/widgets/CanvasGroup.h"
#include "platform/widgets/Graphic.h"
#include "platform/widgets/PointerHandler.h"
#include "platform/widgets/PointerSystem.h"
#include "platform/widgets/RectMask.h"
#include "platform/widgets/RectTransform.h"
#include "platform/widgets/Text.h"

namespace platform {

namespace {
struct Walk {
    Mat4 canvasToScreen;
    std::vector<ShownWidget>& shown;

    void Visit(GameObject& object, Vec2 clipMin, Vec2 clipMax, bool blocks) {
        if (!object.IsActiveInHierarchy()) return;
        if (const auto* canvas = object.Get<Canvas>(); canvas && !canvas->IsEnabled()) return;
        if (const auto* rect = object.Get<RectTransform>()) rect->Sync();
        if (const auto* group = object.Get<CanvasGroup>(); group && group->IsEnabled() && !group->blocksPointers) {
            blocks = false;
        }
        const Mat4 toScreen = canvasToScreen * object.WorldMatrix();
        for (const auto& component : object.Components()) {
            auto* graphic = dynamic_cast<Graphic*>(component.get());
            if (!graphic || !graphic->IsEnabled()) continue;
            shown.push_back({graphic, toScreen, clipMin, clipMax, blocks && graphic->raycastTarget});
        }
        if (const auto* mask = object.Get<RectMask>(); mask && mask->IsEnabled()) {
            const Rect rect = LocalRectOf(object);
            Vec2 low(kInfinity), high(-kInfinity);
            for (const Vec2& corner :
                 {rect.min, Vec2(rect.min.x, rect.Max().y), rect.Max(), Vec2(rect.Max().x, rect.min.y)}) {
                const Vec2 pixels(toScreen * Vec4(corner, 0.f, 1.f));
                low = glm::min(low, pixels);
                high = glm::max(high, pixels);
            }
            clipMin = glm::max(clipMin, low);
            clipMax = glm::min(clipMax, high);
        }
        for (size_t i = 0; i < object.ChildCount(); ++i) Visit(object.Child(i), clipMin, clipMax, blocks);
    }
};

PixelRect ToPixelRect(const ShownWidget& widget) {
    if (!std::isfinite(widget.clipMin.x) && !std::isfinite(widget.clipMax.x) && !std::isfinite(widget.clipMin.y) &&
        !std::isfinite(widget.clipMax.y)) {
        return {};
    }
    const Vec2 screen(Input::ScreenSize());
    const Vec2 low = glm::clamp(glm::floor(widget.clipMin + 0.5f), Vec2(0.f), screen);
    const Vec2 high = glm::clamp(glm::floor(widget.clipMax + 0.5f), Vec2(0.f), screen);
    // A clip of no size means the whole screen to the overlay, so an empty one keeps a pixel off screen.
    if (high.x <= low.x || high.y <= low.y) return {-2, -2, 1, 1};
    return {int(low.x), int(low.y), int(high.x - low.x), int(high.y - low.y)};
}

/// Screen pixels per canvas unit along the widget's own x axis.
float PixelsPerUnit(const Mat4& toScreen) {
    return std::max(Length(Vec2(toScreen[0])), Length(Vec2(toScreen[1])));
}
}  // namespace

std::vector<ShownWidget> WidgetSystem::Shown() {
    std::vector<ShownWidget> shown;
    for (Canvas* canvas : Canvas::Shown()) {
        if (canvas->space != CanvasSpace::Screen) continue;
        Walk walk{canvas->ToScreen() * glm::inverse(canvas->Node().WorldMatrix()), shown};
        walk.Visit(canvas->Node(), Vec2(-kInfinity), Vec2(kInfinity), true);
    }
    return shown;
}

Graphic* WidgetSystem::Raycast(const Vec2& pixels) {
    const std::vector<ShownWidget> shown = Shown();
    for (auto it = shown.rbegin(); it != shown.rend(); ++it) {
        if (!it->catchesPointer || !it->IsInClip(pixels)) continue;
        const Vec2 local(glm::inverse(it->toScreen) * Vec4(pixels, 0.f, 1.f));
        if (it->graphic->Hits(local)) return it->graphic;
    }
    return nullptr;
}

void WidgetSystem::Draw() {
    WidgetMesh mesh;
    for (const ShownWidget& widget : Shown()) {
        mesh.vertices.clear();
        mesh.indices.clear();
        Guarded([&] { widget.graphic->Build(mesh, PixelsPerUnit(widget.toScreen)); });
        if (mesh.indices.empty()) continue;
        Vec2 snap(0.f);
        if (widget.graphic->SnapsToPixels()) {
            const Vec2 start(widget.toScreen * Vec4(LocalRectOf(widget.graphic->Node()).min, 0.f, 1.f));
            snap = glm::round(start) - start;
        }
        for (OverlayVertex& vertex : mesh.vertices) {
            vertex.position = Vec2(widget.toScreen * Vec4(vertex.position, 0.f, 1.f)) + snap;
        }
        Overlay::Draw(widget.graphic->DrawnTexture(), mesh.vertices, mesh.indices, ToPixelRect(widget));
    }
}

namespace {
std::string PathOf(const GameObject& object) {
    return object.Parent() ? PathOf(*object.Parent()) + "/" + object.name : object.name;
}

std::string LabelOf(GameObject& object) {
    if (const auto* own = object.Get<Text>()) return own->GetText();
    const auto* below = object.GetInChildren<Text>();
    return below ? below->GetText() : std::string();
}

struct Box {
    Vec2 low, high;
};

/// The box round an object's rectangle, in screen pixels from the bottom left.
Box ScreenBox(const GameObject& object, const Mat4& toScreen) {
    const Rect rect = LocalRectOf(object);
    Box box{Vec2(kInfinity), Vec2(-kInfinity)};
    for (const Vec2& corner : {rect.min, Vec2(rect.min.x, rect.Max().y), rect.Max(), Vec2(rect.Max().x, rect.min.y)}) {
        const Vec2 pixels(toScreen * Vec4(corner, 0.f, 1.f));
        box.low = glm::min(box.low, pixels);
        box.high = glm::max(box.high, pixels);
    }
    return box;
}

bool IsPressableAt(GameObject& object, const Vec2& center) {
    Component* handler = nullptr;
    for (const auto& component : object.Components()) {
        const auto* takes = dynamic_cast<const PointerHandler*>(component.get());
        if (takes && takes->TakesPresses() && component->IsActiveAndEnabled()) {
            handler = component.get();
            break;
        }
    }
    if (!handler || !CanvasGroup::IsInteractableAt(object)) return false;
    if (const auto* button = dynamic_cast<const Button*>(handler); button && !button->IsInteractable()) return false;
    const Graphic* hit = WidgetSystem::Raycast(center);
    return hit && PointerSystem::PressHandlerAt(*hit) == handler;
}
}  // namespace

bool WidgetSystem::IsPressable(GameObject& object) {
    if (!object.IsActiveInHierarchy()) return false;
    const Canvas* canvas = Canvas::RootOf(object);
    if (!canvas) return false;
    const auto* rect = object.Get<RectTransform>();
    const Mat4 toScreen = rect ? rect->ToScreen()
                               : canvas->ToScreen() * glm::inverse(canvas->Node().WorldMatrix()) * object.WorldMatrix();
    const Box box = ScreenBox(object, toScreen);
    return IsPressableAt(object, (box.low + box.high) / 2.f);
}

std::vector<WidgetInfo> WidgetSystem::List() {
    std::vector<WidgetInfo> list;
    const float screenHeight = float(Input::ScreenSize().y);
    GameObject* last = nullptr;
    for (const ShownWidget& widget : Shown()) {
        GameObject& object = widget.graphic->Node();
        if (&object == last) continue;
        last = &object;
        const Box box = ScreenBox(object, widget.toScreen);
        list.push_back({PathOf(object),
                        {box.low.x, screenHeight - box.high.y},
                        box.high - box.low,
                        LabelOf(object),
                        IsPressableAt(object, (box.low + box.high) / 2.f)});
    }
    return list;
}

namespace {
struct Joined {
    bool done = false;
};
}  // namespace

void WidgetSystem::Join() {
    auto& joined = AppState<Joined>();
    if (joined.done) return;
    joined.done = true;
    Application::Current().At(FrameStage::Pointers).Add([] { PointerSystem::Run(); });
    Overlay::OnDraw().Add([] { Draw(); });
}

}  // namespace platform
