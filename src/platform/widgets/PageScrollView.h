#pragma once

#include <optional>

#include "platform/widgets/ScrollRect.h"

namespace platform {

/// A horizontal scroll view of pages as wide as its window, one per active child of the content: released, it
/// settles on the nearest page, or on the next one when flicked.
class PageScrollView : public ScrollRect {
public:
    PageScrollView();

    /// Raised with the page's index whenever the view turns to another page.
    Event<int> onPageChanged;
    /// Roughly how long settling on a page takes, in real seconds.
    float settleSeconds = 0.25f;
    /// Canvas units a second: a release faster than this turns a page however short the drag.
    float flickSpeed = 600.f;

    int PageCount() const;
    int CurrentPage() const { return page; }
    void SetPage(int index, bool animate = true);

private:
    void OnBeginDrag(const PointerEvent& event) override;
    void OnEndDrag(const PointerEvent& event) override;
    void Coast(float seconds) override;
    /// Where the content is now, in pages.
    float PagePosition() const;

    int page = 0;
    int pageAtPress = 0;
    std::optional<int> target;
};

}  // namespace platform
