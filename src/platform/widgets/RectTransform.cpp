/*
 * Turns anchors, pivot, offset and size delta into a rectangle and a local position, and reads the
 * offset back when the object was moved directly. `Sync` notes the position it placed in
 * `writtenPosition`, and `AnchoredPosition` folds a later difference from it into the offset. The
 * setters therefore read the offset before they change a field, and call `Sync` afterwards. Sizes
 * are worked out from the parent at each request, so a change higher up needs no notice.
 */
#include "platform/widgets/RectTransform.h"

#include <vector>

#include "platform/input/Input.h"
#include "platform/scene/GameObject.h"
#include "platform/widgets/Canvas.h"

namespace platform {

namespace {
// Below this, in canvas units, a transform's position is taken to be where the layout put it.
constexpr float kMoveTolerance = 1e-4f;
}  // namespace

Rect LocalRectOf(const GameObject& object) {
    if (const auto* rect = object.Get<RectTransform>()) return rect->LocalRect();
    if (const auto* canvas = object.Get<Canvas>(); canvas && canvas->IsRoot()) return {Vec2(0.f), canvas->Size()};
    if (const GameObject* parent = object.Parent()) return LocalRectOf(*parent);
    return {Vec2(0.f), Vec2(0.f)};
}

void RectTransform::SetAnchors(const Vec2& min, const Vec2& max) {
    // The offset keeps its number, so the widget itself moves: in a parent 200 wide, taking both
    // anchors from 0.5 to 1 shifts the pivot 100 to the right.
    const Vec2 keep = AnchoredPosition();
    anchorMin = min;
    anchorMax = max;
    anchoredPosition = keep;
    Sync();
}

void RectTransform::SetPivot(const Vec2& newPivot) {
    AnchoredPosition();
    pivot = newPivot;
    Sync();
}

Vec2 RectTransform::AnchoredPosition() const {
    const Vec2 now(Node().LocalPosition());
    // `writtenPosition` is infinite until the first `Sync`; before that the local position has no
    // layout to be compared with.
    if (std::isfinite(writtenPosition.x) && Length(now - writtenPosition) > kMoveTolerance) {
        anchoredPosition += now - writtenPosition;
        writtenPosition = now;
    }
    return anchoredPosition;
}

void RectTransform::SetAnchoredPosition(const Vec2& position) {
    AnchoredPosition();
    anchoredPosition = position;
    Sync();
}

void RectTransform::SetSizeDelta(const Vec2& delta) {
    AnchoredPosition();
    sizeDelta = delta;
    Sync();
}

void RectTransform::SetSize(const Vec2& size) {
    // With anchors at 0.25 and 0.75 in a parent 400 wide, a size of 300 gives a delta of 100. The
    // delta is what stays, so the size follows later changes of the parent.
    SetSizeDelta(size - (anchorMax - anchorMin) * ParentRect().size);
}

Rect RectTransform::ParentRect() const {
    const GameObject* parent = Node().Parent();
    if (const auto* canvas = Node().Get<Canvas>(); canvas && canvas->IsRoot()) return {Vec2(0.f), canvas->Size()};
    return parent ? LocalRectOf(*parent) : Rect{Vec2(0.f), Vec2(Input::ScreenSize())};
}

Rect RectTransform::LocalRect() const {
    if (const auto* canvas = Node().Get<Canvas>(); canvas && canvas->IsRoot()) return {Vec2(0.f), canvas->Size()};
    const Vec2 size = (anchorMax - anchorMin) * ParentRect().size + sizeDelta;
    // The origin is the pivot: size 100 with pivot 0.5 runs from -50 to 50.
    return {-pivot * size, size};
}

Vec2 RectTransform::PivotInParent(const Rect& parent) const {
    const Vec2 low = parent.min + parent.size * anchorMin;
    const Vec2 high = parent.min + parent.size * anchorMax;
    return low + (high - low) * pivot + anchoredPosition;
}

void RectTransform::Sync() const {
    if (const auto* canvas = Node().Get<Canvas>(); canvas && canvas->IsRoot()) return;
    // A move made from outside must be taken in first, or the write below would undo it.
    AnchoredPosition();
    const Vec2 position = PivotInParent(ParentRect());
    const Vec3 local = Node().LocalPosition();
    if (Vec2(local) != position) Node().SetLocalPosition({position, local.z});
    writtenPosition = position;
}

Canvas* RectTransform::GetCanvas() const {
    return Canvas::RootOf(Node());
}

Mat4 RectTransform::ToScreen() const {
    // The ancestors' positions depend on their parents' sizes, so they are brought up to date from the top.
    std::vector<const RectTransform*> chain;
    for (const GameObject* object = &Node(); object; object = object->Parent()) {
        if (const auto* rect = object->Get<RectTransform>()) chain.push_back(rect);
    }
    for (auto it = chain.rbegin(); it != chain.rend(); ++it) (*it)->Sync();
    const Canvas* canvas = GetCanvas();
    if (!canvas) return Node().WorldMatrix();
    // Taking out the canvas's own world matrix leaves the widget's place in the canvas's frame,
    // which the canvas then maps to pixels.
    return canvas->ToScreen() * glm::inverse(canvas->Node().WorldMatrix()) * Node().WorldMatrix();
}

std::array<Vec2, 4> RectTransform::ScreenCorners() const {
    const Mat4 matrix = ToScreen();
    const Rect rect = LocalRect();
    const auto at = [&](float x, float y) { return Vec2(matrix * Vec4(x, y, 0.f, 1.f)); };
    const Vec2 low = rect.min, high = rect.Max();
    return {at(low.x, low.y), at(low.x, high.y), at(high.x, high.y), at(high.x, low.y)};
}

Vec2 RectTransform::ScreenToLocal(const Vec2& pixels) const {
    return Vec2(glm::inverse(ToScreen()) * Vec4(pixels, 0.f, 1.f));
}

}  // namespace platform
