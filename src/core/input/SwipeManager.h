#pragma once

#include "platform/math/Math.h"
#include "platform/scene/Component.h"
#include "platform/scene/Event.h"

namespace game {

/// Turns a quick drag of the pointer or of a finger into swipes that a scene binds: a release far enough from its
/// press, soon enough after it, raises one horizontal and one vertical swipe at most.
class SwipeManager : public platform::Component {
public:
    float swipeThreshold = 50.f;  ///< Pixels along an axis that a swipe must exceed.
    float timeThreshold = 10.f;   ///< Seconds from press to release beyond which nothing is a swipe.

    platform::Event<> OnSwipeLeft;
    platform::Event<> OnSwipeRight;
    platform::Event<> OnSwipeUp;
    platform::Event<> OnSwipeDown;

private:
    void Update() override;
    void Press(const platform::Vec2& at);
    void Release(const platform::Vec2& at);

    platform::Vec2 startPoint{0.f};
    platform::Vec2 endPoint{0.f};
    float startTime = 0.f;  ///< Seconds of the real clock.
    float endTime = 0.f;
};

}  // namespace game
