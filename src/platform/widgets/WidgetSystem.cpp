/*
 * Walks the shown canvases into flat lists of widgets in painting order, and uses these lists to
 * draw, to find what lies under a point and to describe the widgets on screen. `Walk` brings
 * layout up to date on the way down and gathers each widget's matrix, clip and pointer state.
 * Drawing goes through such a list forwards and raycasts go backwards, so what is painted last is
 * hit first. `Join` hooks the pointer handling and `Draw` into the application's frame.
 */
#include "platform/widgets/WidgetSystem.h"

#include <algorithm>

#include "platform/input/Input.h"
#include "platform/render/Camera.h"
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
// Collects a canvas's widgets into `shown`, parents before children and siblings in order, so that
// later entries lie on top. `canvasToScreen` takes world positions to the frame the caller wants,
// which for a world canvas is the canvas's own.
struct Walk {
    Mat4 canvasToScreen;
    std::vector<ShownWidget>& shown;

    void Visit(GameObject& object, Vec2 clipMin, Vec2 clipMax, bool blocks) {
        if (!object.IsActiveInHierarchy()) return;
        if (const auto* canvas = object.Get<Canvas>(); canvas && !canvas->IsEnabled()) return;
        // This must come before the world matrix is read. The parents were visited earlier, so
        // their sizes and positions already hold.
        if (const auto* rect = object.Get<RectTransform>()) rect->Sync();
        if (const auto* group = object.Get<CanvasGroup>(); group && group->IsEnabled() && !group->blocksPointers) {
            // `blocks` is passed by value, so the change reaches this object's widgets and
            // everything below it but not its siblings, and no group further down can switch it on
            // again.
            blocks = false;
        }
        const Mat4 toScreen = canvasToScreen * object.WorldMatrix();
        for (const auto& component : object.Components()) {
            auto* graphic = dynamic_cast<Graphic*>(component.get());
            if (!graphic || !graphic->IsEnabled()) continue;
            // The clip is still that of the ancestors: an object's own mask cuts its children, not
            // its own graphics.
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
            // Nested masks leave only their common part. Masks that do not meet give a minimum
            // above the maximum, which contains no point.
            clipMin = glm::max(clipMin, low);
            clipMax = glm::min(clipMax, high);
        }
        for (size_t i = 0; i < object.ChildCount(); ++i) Visit(object.Child(i), clipMin, clipMax, blocks);
    }
};

PixelRect ToPixelRect(const ShownWidget& widget) {
    // No mask was met on the way down, so the widget is drawn without a clip.
    if (!std::isfinite(widget.clipMin.x) && !std::isfinite(widget.clipMax.x) && !std::isfinite(widget.clipMin.y) &&
        !std::isfinite(widget.clipMax.y)) {
        return {};
    }
    const Vec2 screen(Input::ScreenSize());
    // Edges go to the nearest pixel, 10.4 to 10 and 10.5 to 11. The clamp also turns a side that
    // is still infinite into the edge of the screen.
    const Vec2 low = glm::clamp(glm::floor(widget.clipMin + 0.5f), Vec2(0.f), screen);
    const Vec2 high = glm::clamp(glm::floor(widget.clipMax + 0.5f), Vec2(0.f), screen);
    // A clip of no size means the whole screen to the overlay, so an empty one keeps a pixel off screen.
    if (high.x <= low.x || high.y <= low.y) return {-2, -2, 1, 1};
    return {int(low.x), int(low.y), int(high.x - low.x), int(high.y - low.y)};
}

// Text on a far or edge-on world canvas is still drawn at a pixel or more a unit.
constexpr float kSmallestPixelsPerUnit = 0.05f;

/// Screen pixels per canvas unit along the widget's own x axis.
float PixelsPerUnit(const Mat4& toScreen) {
    // The longer of the two axes decides, so a widget stretched along one of them is built for its
    // larger scale.
    return std::max(Length(Vec2(toScreen[0])), Length(Vec2(toScreen[1])));
}
}  // namespace

std::vector<ShownWidget> WidgetSystem::Shown() {
    std::vector<ShownWidget> shown;
    for (Canvas* canvas : Canvas::Shown()) {
        if (canvas->space != CanvasSpace::Screen) continue;
        // World matrices include the canvas's own place in the scene, so that is taken out before
        // the canvas maps to the screen.
        Walk walk{canvas->ToScreen() * glm::inverse(canvas->Node().WorldMatrix()), shown};
        walk.Visit(canvas->Node(), Vec2(-kInfinity), Vec2(kInfinity), true);
    }
    return shown;
}

namespace {
/// The topmost of `shown` that catches the pointer at `pixels`.
Graphic* RaycastIn(const std::vector<ShownWidget>& shown, const Vec2& pixels) {
    // From the end, because the last widget painted is the one on top.
    for (auto it = shown.rbegin(); it != shown.rend(); ++it) {
        if (!it->catchesPointer || !it->IsInClip(pixels)) continue;
        // `Hits` expects a point in the widget's own frame, so the pixel goes back through its
        // matrix.
        const Vec2 local(glm::inverse(it->toScreen) * Vec4(pixels, 0.f, 1.f));
        if (it->graphic->Hits(local)) return it->graphic;
    }
    return nullptr;
}
}  // namespace

Graphic* WidgetSystem::Raycast(const Vec2& pixels) {
    return RaycastIn(Shown(), pixels);
}

namespace {
/// Builds a widget's triangles and takes them through `toTarget` into the frame that they are drawn in.
void BuildInto(WidgetMesh& mesh, const ShownWidget& widget, const Mat4& toTarget, float pixelsPerUnit, bool snaps) {
    // One mesh serves all widgets in turn; what the one before left in it must go first.
    mesh.vertices.clear();
    mesh.indices.clear();
    Guarded([&] { widget.graphic->Build(mesh, pixelsPerUnit); });
    Vec2 snap(0.f);
    if (snaps && widget.graphic->SnapsToPixels()) {
        const Vec2 start(toTarget * Vec4(LocalRectOf(widget.graphic->Node()).min, 0.f, 1.f));
        // The whole widget shifts by less than a pixel: a corner at 10.3 moves everything by -0.3.
        // Glyphs placed on whole pixels from that corner then land on whole screen pixels.
        snap = glm::round(start) - start;
    }
    for (OverlayVertex& vertex : mesh.vertices) {
        vertex.position = Vec2(toTarget * Vec4(vertex.position, 0.f, 1.f)) + snap;
    }
}

/// Screen pixels that a canvas unit at the middle of a world canvas covers, for its text to be drawn at that size.
float WorldPixelsPerUnit(const Canvas& canvas, const Camera& camera) {
    const Mat4& plane = canvas.Node().WorldMatrix();
    const Vec2 middle = canvas.Size() / 2.f;
    const Vec3 from = camera.WorldToScreenPoint(Vec3(plane * Vec4(middle, 0.f, 1.f)));
    // Projects a step of one canvas unit along x and measures it on the screen, so distance and
    // tilt both count.
    const Vec3 to = camera.WorldToScreenPoint(Vec3(plane * Vec4(middle + Vec2(1.f, 0.f), 0.f, 1.f)));
    // A middle that is not in front of the camera has no usable projection and gets the smallest
    // scale.
    return from.z > 0.f ? std::max(Length(Vec2(to) - Vec2(from)), kSmallestPixelsPerUnit) : kSmallestPixelsPerUnit;
}

/// A world canvas's widgets, drawn through its camera before the screen canvases.
void DrawWorldCanvas(Canvas& canvas, WidgetMesh& mesh) {
    Camera* camera = canvas.camera ? canvas.camera.Get() : Camera::Main();
    if (!camera || camera->TargetTexture()) return;
    std::vector<ShownWidget> shown;
    // Here `toScreen` of each widget ends in the canvas's frame; `toClip` carries the vertices on
    // from there through the camera.
    Walk walk{glm::inverse(canvas.Node().WorldMatrix()), shown};
    walk.Visit(canvas.Node(), Vec2(-kInfinity), Vec2(kInfinity), true);
    const Mat4 toClip = camera->ProjectionMatrix() * camera->ViewMatrix() * canvas.Node().WorldMatrix();
    const float pixelsPerUnit = WorldPixelsPerUnit(canvas, *camera);
    for (const ShownWidget& widget : shown) {
        // The canvas's pixels per unit times the widget's own scale within it. Snapping is off,
        // since these positions are canvas units and not pixels.
        BuildInto(mesh, widget, widget.toScreen, pixelsPerUnit * PixelsPerUnit(widget.toScreen), false);
        if (!mesh.indices.empty()) {
            Overlay::DrawTransformed(widget.graphic->DrawnTexture(), mesh.vertices, mesh.indices, toClip);
        }
    }
}
}  // namespace

void WidgetSystem::Draw() {
    WidgetMesh mesh;
    const std::vector<Canvas*> canvases = Canvas::Shown();
    for (Canvas* canvas : canvases) {
        if (canvas->space == CanvasSpace::World) DrawWorldCanvas(*canvas, mesh);
    }
    for (const ShownWidget& widget : Shown()) {
        BuildInto(mesh, widget, widget.toScreen, PixelsPerUnit(widget.toScreen), true);
        if (!mesh.indices.empty()) {
            // A draw of its own for each widget, as texture and clip can differ from one to the
            // next.
            Overlay::Draw(widget.graphic->DrawnTexture(), mesh.vertices, mesh.indices, ToPixelRect(widget));
        }
    }
}

namespace {
// Names from the root down, joined by slashes, such as "Menu/Panel/Play". Names need not be
// unique, so two objects can share a path.
std::string PathOf(const GameObject& object) {
    return object.Parent() ? PathOf(*object.Parent()) + "/" + object.name : object.name;
}

std::string LabelOf(GameObject& object) {
    // The object's own text wins, even an empty one; otherwise a text found among its children
    // gives the label, as for a button with its caption below it.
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

/// Whether a tap at `center` on the widgets `shown` reaches the object's handler of presses.
bool IsPressableAt(GameObject& object, const Vec2& center, const std::vector<ShownWidget>& shown) {
    Component* handler = nullptr;
    for (const auto& component : object.Components()) {
        const auto* takes = dynamic_cast<const PointerHandler*>(component.get());
        // The first active component that takes presses is the one that the tap must reach.
        if (takes && takes->TakesPresses() && component->IsActiveAndEnabled()) {
            handler = component.get();
            break;
        }
    }
    if (!handler || !CanvasGroup::IsInteractableAt(object)) return false;
    if (const auto* button = dynamic_cast<const Button*>(handler); button && !button->IsInteractable()) return false;
    // No finger reaches a centre off the screen, such as that of a panel slid away.
    const Vec2 screen(Input::ScreenSize());
    if (center.x < 0.f || center.y < 0.f || center.x >= screen.x || center.y >= screen.y) return false;
    const Graphic* hit = RaycastIn(shown, center);
    // The topmost graphic may be a child, such as a caption, so what counts is the handler its
    // press leads to. A panel lying over the centre leads elsewhere or nowhere, and the answer is
    // false.
    return hit && PointerSystem::PressHandlerAt(*hit) == handler;
}
}  // namespace

Vec2 WidgetSystem::CenterOf(GameObject& object) {
    const Canvas* canvas = Canvas::RootOf(object);
    const auto* rect = object.Get<RectTransform>();
    Mat4 toScreen = object.WorldMatrix();
    if (rect) {
        // This also syncs the object and its ancestors, so the centre is right even before the
        // frame's walk.
        toScreen = rect->ToScreen();
    } else if (canvas) {
        // Without a rectangle of its own the object still has a place on the canvas, and
        // `LocalRectOf` lends it the nearest rectangle above.
        toScreen = canvas->ToScreen() * glm::inverse(canvas->Node().WorldMatrix()) * object.WorldMatrix();
    }
    const Box box = ScreenBox(object, toScreen);
    return (box.low + box.high) / 2.f;
}

bool WidgetSystem::IsPressable(GameObject& object) {
    // The activity and canvas tests come first and spare the walk over all canvases when either
    // fails.
    return object.IsActiveInHierarchy() && Canvas::RootOf(object) && IsPressableAt(object, CenterOf(object), Shown());
}

std::vector<WidgetInfo> WidgetSystem::List() {
    std::vector<WidgetInfo> list;
    const float screenHeight = float(Input::ScreenSize().y);
    GameObject* last = nullptr;
    // Walked once for the whole list: each widget's pressability asks what is topmost at its centre.
    const std::vector<ShownWidget> shown = Shown();
    for (const ShownWidget& widget : shown) {
        GameObject& object = widget.graphic->Node();
        // An object's graphics stand next to each other in the list, since `Visit` adds them
        // before it goes to the children. Comparing with the last object is therefore enough to
        // list it once.
        if (&object == last) continue;
        last = &object;
        const Box box = ScreenBox(object, widget.toScreen);
        // Positions in the list count from the top left: on a screen 1000 high, a box whose upper
        // edge is at 900 from the bottom is listed at y 100.
        list.push_back({PathOf(object),
                        {box.low.x, screenHeight - box.high.y},
                        box.high - box.low,
                        LabelOf(object),
                        IsPressableAt(object, (box.low + box.high) / 2.f, shown),
                        &object});
    }
    return list;
}

namespace {
// Kept through `AppState` so that `Join` can tell whether its hooks are already in place.
struct Joined {
    bool done = false;
};
}  // namespace

void WidgetSystem::Join() {
    auto& joined = AppState<Joined>();
    // A second call must add nothing, or pointers would be handled and widgets drawn twice a
    // frame.
    if (joined.done) return;
    joined.done = true;
    Application::Current().At(FrameStage::Pointers).Add([] { PointerSystem::Run(); });
    Overlay::OnDraw().Add([] { Draw(); });
}

}  // namespace platform
