/*
 * Turns pointer events into a held flag, a tint and callbacks, remembering which finger pressed
 * last.
 */
#include "core/input/TouchButton.h"

#include "platform/widgets/SpriteImage.h"

namespace game {

void TouchButton::Start() {
    m_buttonIsHold = false;
    m_buttonWasHold = false;
}

void TouchButton::OnPointerDown(int fingerId) {
    touchID = fingerId;
    m_buttonIsHold = true;
    if (targetImage) targetImage->color = pressedColor;
    if (onClick) onClick();
}

void TouchButton::OnPointerUp(int fingerId) {
    // Another finger lifting elsewhere must not let go of the button.
    if (fingerId == touchID) {
        touchID = -1;
        m_buttonIsHold = false;
    }
    if (targetImage) targetImage->color = normalColor;
    if (onReleased) onReleased();
}

// After a press and release within one frame both flags are false, so only the callbacks report
// that tap.
void TouchButton::LateUpdate() {
    m_buttonWasHold = m_buttonIsHold;
}

}  // namespace game
