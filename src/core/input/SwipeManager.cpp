/*
 * Measures each release against the latest press and raises swipe events from the difference. One
 * start point and time serve the pointer and the fingers alike, so a new press replaces the one
 * before.
 */
#include "core/input/SwipeManager.h"

#include <cmath>

#include "platform/input/Input.h"
#include "platform/scene/Time.h"

namespace game {

void SwipeManager::Update() {
    // Presses go before releases, so a press and release in one frame are measured from that
    // press.
    if (platform::Input::WasPointerPressed()) Press(platform::Input::PointerPosition());
    if (platform::Input::WasPointerReleased()) Release(platform::Input::PointerPosition());
    for (const platform::Touch& touch : platform::Input::Touches()) {
        if (touch.phase == platform::TouchPhase::Began) Press(touch.position);
        if (touch.phase == platform::TouchPhase::Ended) Release(touch.position);
    }
}

void SwipeManager::Press(const platform::Vec2& at) {
    startPoint = at;
    endPoint = at;
    startTime = platform::Time::RealNow();
}

void SwipeManager::Release(const platform::Vec2& at) {
    endPoint = at;
    endTime = platform::Time::RealNow();
    if (endTime - startTime <= timeThreshold) {
        // With the default threshold, (80, -60) raises right, then down; exactly 50 raises
        // nothing.
        const platform::Vec2 moved = endPoint - startPoint;
        if (std::abs(moved.x) > swipeThreshold) (moved.x > 0.f ? OnSwipeRight : OnSwipeLeft).Raise();
        if (std::abs(moved.y) > swipeThreshold) (moved.y > 0.f ? OnSwipeUp : OnSwipeDown).Raise();
    }
    // The pointer and the finger that stands for it report the same release; the second reading finds no drag.
    startPoint = endPoint;
}

}  // namespace game
