#pragma once

#include <functional>

#include "core/PlatformTypes.h"
#include "platform/scene/Component.h"

namespace game {

/// The base of screens and popups: shown and closed, optionally brought to the front, deactivated or destroyed on
/// closing.
class UICanvas : public platform::Component {
public:
    bool isDestroyWhenClosed = false;   ///< Closing destroys the object, unless `isDisableWhenClosed`.
    bool isDisableWhenClosed = true;    ///< Closing deactivates the object.
    bool isAutoSetSortingLayer = true;  ///< Showing brings the object in front of its siblings.
    /// Set by whoever opens the screen.
    std::function<void()> ActionOpen;
    std::function<void()> ActionClose;

    /// Opens or closes the screen. `isHideMain`: whether the lobby screen hides meanwhile (screens that care say so).
    virtual void Show(bool isShown, bool isHideMain = true);
    /// Closes.
    virtual void OnBackPressed() { Show(false, true); }
    bool IsShow() const { return isShow; }
    /// Looked up on first use.
    platform::RectTransform& Rect();

protected:
    void Awake() override {}
    bool isShow = false;

private:
    platform::RectTransform* rect = nullptr;
};

}  // namespace game
