#include "platform/widgets/PageScrollView.h"

#include "platform/scene/GameObject.h"

namespace platform {

namespace {
// Canvas units from a page at which settling content is put on the page exactly.
constexpr float kSettledDistance = 0.5f;
// A flick must also have moved the content this share of a page, so that a tap that jitters turns nothing.
constexpr float kFlickShare = 0.05f;
}  // namespace

PageScrollView::PageScrollView() {
    vertical = false;
    inertia = false;
}

int PageScrollView::PageCount() const {
    if (!content) return 0;
    int count = 0;
    for (size_t i = 0; i < content->Node().ChildCount(); ++i) count += content->Node().Child(i).IsActiveSelf();
    return count;
}

float PageScrollView::PagePosition() const {
    return NormalizedPosition().x * float(std::max(PageCount() - 1, 0));
}

void PageScrollView::SetPage(int index, bool animate) {
    const int count = PageCount();
    if (count == 0) return;
    index = glm::clamp(index, 0, count - 1);
    target = index;
    if (!animate) {
        SetHorizontalPosition(count > 1 ? float(index) / float(count - 1) : 0.f);
        target.reset();
    }
    if (index != page) {
        page = index;
        onPageChanged.Raise(page);
    }
}

void PageScrollView::OnBeginDrag(const PointerEvent& event) {
    ScrollRect::OnBeginDrag(event);
    target.reset();
    // The content may have been moved in code since the last page was settled.
    page = int(std::lround(PagePosition()));
    pageAtPress = page;
}

void PageScrollView::OnEndDrag(const PointerEvent& event) {
    ScrollRect::OnEndDrag(event);
    const float position = PagePosition();
    int settled = int(std::lround(position));
    const float moved = position - float(pageAtPress);
    if (settled == pageAtPress && std::abs(velocity.x) > flickSpeed && std::abs(moved) > kFlickShare) {
        settled += moved > 0.f ? 1 : -1;
    }
    velocity = Vec2(0.f);
    SetPage(settled);
}

void PageScrollView::Coast(float seconds) {
    if (!target || !content) return;
    const int count = PageCount();
    if (count < 2) return target.reset();
    const float goal = float(*target) / float(count - 1);
    const float now = NormalizedPosition().x;
    const float slack = ContentBox().size.x - View().LocalRect().size.x;
    // Closes most of the gap each settling time, which eases out as it arrives.
    const float next = goal + (now - goal) * std::exp(-4.f * seconds / std::max(settleSeconds, 1e-3f));
    if (std::abs(next - goal) * slack < kSettledDistance) {
        SetHorizontalPosition(goal);
        target.reset();
    } else {
        SetHorizontalPosition(next);
    }
}

}  // namespace platform
