#pragma once

#include "platform/scene/Component.h"
#include "platform/scene/Ref.h"
#include "platform/scene/Routine.h"

namespace game {

/// The two-leaf lid over a pop-up character's hiding spot. Opening flips the leaves over to either side; a close asked
/// for while the lid is still within its opening window is dropped, so that a character popping up again in quick
/// succession is never shut in.
class PortalOpener : public platform::Component {
public:
    /// Local z angles of the open leaves, in degrees: the left one turns over to the left, the right one to the right.
    static constexpr float kLeftOpenAngle = -179.f;
    static constexpr float kRightOpenAngle = 179.f;

    platform::Ref<platform::GameObject> leftDoor;
    platform::Ref<platform::GameObject> rightDoor;
    float openTime = 0.5f;  ///< Game seconds of each leaf turn, and the length of the opening window.
    float lastOpenTime = -platform::kInfinity;  ///< Game time of the last open.

    float OpenTime() const { return openTime; }
    void Open() { Open(0.f); }
    /// After `delay` game seconds, and no sooner than the next frame.
    void Open(float delay);
    void Close(float delay);
    /// Within the opening window.
    bool IsOpenning() const;

private:
    platform::Routine OpenAfter(float delay);
    platform::Routine CloseAfter(float delay);
    void TurnLeaves(float leftZ, float rightZ);
};

}  // namespace game
