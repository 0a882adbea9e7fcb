/*
 * Moves a content rectangle under a viewport by drag, by coasting, by scrollbar or by code, with
 * every such move going through `MoveContent`, which holds the content to the edges and then calls
 * `Report`. `Report` passes a changed position to the bars and the listeners. While a drag lasts,
 * `LateUpdate` measures the content's speed; after release it hands that speed to `Coast`.
 */
#include "platform/widgets/ScrollRect.h"

#include "platform/scene/GameObject.h"
#include "platform/scene/Time.h"
#include "platform/widgets/Scrollbar.h"

namespace platform {

namespace {
// Below this, in canvas units a second, coasting content stops.
constexpr float kRestingSpeed = 1.f;
// How quickly the measured speed of a dragged content follows the finger, per second.
constexpr float kSpeedFollowRate = 30.f;
}  // namespace

RectTransform& ScrollRect::View() const {
    return viewport ? *viewport : Node().Require<RectTransform>();
}

Rect ScrollRect::ContentBox() const {
    // Both matrices go through the screen, so a turned or scaled content is measured by the box
    // round its four corners as the viewport sees them.
    const Mat4 toView = glm::inverse(View().ToScreen()) * content->ToScreen();
    const Rect rect = content->LocalRect();
    Vec2 low(kInfinity), high(-kInfinity);
    for (const Vec2& corner : {rect.min, Vec2(rect.min.x, rect.Max().y), rect.Max(), Vec2(rect.Max().x, rect.min.y)}) {
        const Vec2 point(toView * Vec4(corner, 0.f, 1.f));
        low = glm::min(low, point);
        high = glm::max(high, point);
    }
    return {low, high - low};
}

Vec2 ScrollRect::MoveContent(const Vec2& by) {
    if (!content) return Vec2(0.f);
    const Vec2 wanted(horizontal ? by.x : 0.f, vertical ? by.y : 0.f);
    const Rect view = View().LocalRect();
    Rect box = ContentBox();
    box.min += wanted;
    Vec2 fix(0.f);
    for (int axis = 0; axis < 2; ++axis) {
        // Larger content may not leave a gap. In a view from 0 to 100, a box from 20 to 320 gets a
        // fix of -20, and one from -220 to 80 gets 20.
        if (box.size[axis] > view.size[axis]) {
            if (box.min[axis] > view.min[axis]) fix[axis] = view.min[axis] - box.min[axis];
            if (box.Max()[axis] < view.Max()[axis]) fix[axis] = view.Max()[axis] - box.Max()[axis];
        } else if (axis == 0) {
            fix[axis] = view.min[axis] - box.min[axis];  // content that fits sits at the left
        } else {
            fix[axis] = view.Max()[axis] - box.Max()[axis];  // and at the top
        }
    }
    content->SetAnchoredPosition(content->AnchoredPosition() + wanted + fix);
    Report();
    return fix;
}

Vec2 ScrollRect::NormalizedPosition() const {
    if (!content) return Vec2(0.f);
    const Rect view = View().LocalRect();
    const Rect box = ContentBox();
    Vec2 position(0.f);
    for (int axis = 0; axis < 2; ++axis) {
        const float slack = box.size[axis] - view.size[axis];
        // Content 300 wide in a view 100 wide has a slack of 200; with its left edge 50 outside
        // the view the position is 50 / 200 = 0.25.
        if (slack > 0.f) position[axis] = Clamp01((view.min[axis] - box.min[axis]) / slack);
    }
    return position;
}

void ScrollRect::SetNormalizedPosition(const Vec2& position) {
    if (!content) return;
    const Rect view = View().LocalRect();
    const Rect box = ContentBox();
    Vec2 by(0.f);
    for (int axis = 0; axis < 2; ++axis) {
        // Without slack the position drops out of the sum, and `MoveContent` places content that
        // fits.
        const float slack = std::max(0.f, box.size[axis] - view.size[axis]);
        by[axis] = view.min[axis] - Clamp01(position[axis]) * slack - box.min[axis];
    }
    const bool wasHorizontal = horizontal, wasVertical = vertical;
    horizontal = vertical = true;  // a position set in code moves along both axes
    MoveContent(by);
    horizontal = wasHorizontal;
    vertical = wasVertical;
}

void ScrollRect::SetScrollbar(ScrollAxis axis, Scrollbar* bar) {
    Ref<Scrollbar>& slot = bars[int(axis)];
    // The old bar must stop calling here, or it would go on moving the content after being
    // replaced.
    if (slot) slot->onValueChanged.Remove(this);
    slot = bar;
    if (!bar) return;
    bar->onValueChanged.Add(this, [this, axis](float value) {
        // `Report` is setting the bar to match the content, so its change must not move the
        // content in turn.
        if (isSettingBars) return;
        axis == ScrollAxis::Horizontal ? SetHorizontalPosition(value) : SetVerticalPosition(value);
    });
    // Infinity equals no real position, so `Report` runs even though the content stands still, and
    // the new bar gets its value at once.
    reportedPosition = Vec2(kInfinity);
    Report();
}

void ScrollRect::Report() {
    if (!content) return;
    const Vec2 position = NormalizedPosition();
    if (position == reportedPosition) return;
    reportedPosition = position;
    isSettingBars = true;
    for (int axis = 0; axis < 2; ++axis) {
        if (bars[axis]) bars[axis]->SetValue(position[axis]);
    }
    isSettingBars = false;
    onValueChanged.Raise(position);
}

void ScrollRect::OnBeginDrag(const PointerEvent&) {
    isDragging = true;
    // Taking hold of coasting content stops it; the speed is measured afresh from here.
    velocity = Vec2(0.f);
    lastPosition = content ? content->AnchoredPosition() : Vec2(0.f);
}

void ScrollRect::OnDrag(const PointerEvent& event) {
    if (!content) return;
    // The fourth component is 0 because the delta is a distance: the viewport's turn and scale
    // apply, its place does not.
    MoveContent(Vec2(glm::inverse(View().ToScreen()) * Vec4(event.delta, 0.f, 0.f)));
}

void ScrollRect::OnEndDrag(const PointerEvent&) {
    isDragging = false;
}

void ScrollRect::LateUpdate() {
    const float seconds = Time::RealDelta();
    if (!content || seconds <= 0.f) return;
    if (isDragging) {
        const Vec2 position = content->AnchoredPosition();
        if (std::isfinite(lastPosition.x)) {
            // The speed comes from where the content really went, so pushing against an edge adds
            // none. At 60 frames a second the weight is 30 / 60 = 0.5, and a finger that rests
            // before release lets the speed die away.
            velocity = Lerp(velocity, (position - lastPosition) / seconds, seconds * kSpeedFollowRate);
        }
        lastPosition = position;
    } else {
        Coast(seconds);
    }
}

void ScrollRect::Coast(float seconds) {
    if (!inertia) velocity = Vec2(0.f);
    if (velocity == Vec2(0.f)) return;
    // The power makes the decay independent of the frame rate: two steps of half a second keep the
    // same 0.135 as one whole second.
    velocity *= std::pow(decelerationRate, seconds);
    const Vec2 stopped = MoveContent(velocity * seconds);
    for (int axis = 0; axis < 2; ++axis) {
        // A correction means an edge was met, so that axis stops while the other may coast on.
        if (stopped[axis] != 0.f || std::abs(velocity[axis]) < kRestingSpeed) velocity[axis] = 0.f;
    }
}

}  // namespace platform
