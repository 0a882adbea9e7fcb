#pragma once

#include <vector>

#include "core/PlatformTypes.h"
#include "platform/scene/Component.h"
#include "platform/scene/Ref.h"
#include "platform/tween/Tween.h"

namespace game {

/// The win screen's multiplier bar: a handle that sweeps to and fro over segments of multipliers.
class ForceBar : public platform::Component {
public:
    platform::Ref<platform::RectTransform> handle;
    float MinPosition = 0.f;    ///< Canvas units.
    float MaxPosition = 900.f;  ///< Canvas units; the handle's anchored x runs from 0 to `MaxPosition - MinPosition`.
    std::vector<int> values{2, 4, 6, 4, 2};
    float secondsPerSweep = 1.f;  ///< From one end to the other.

    /// Stops the handle where it is.
    void StopRunning();
    /// The multiplier of the segment under the handle; a handle at or past either end reads the end segment's.
    int GetValue() const;

private:
    /// Every time the bar shows, the handle sweeps again from its left end.
    void OnEnable() override;
    void OnDisable() override;

    platform::Tween handleAnimation;
};

}  // namespace game
