#pragma once

#include "core/screen/UICanvas.h"
#include "platform/scene/Ref.h"
#include "platform/scene/Routine.h"

namespace platform {
class GameObject;
}

namespace game {

/// The reload panel of the player's gun: a cursor runs along a bar for a second, then the player's gun refills once
/// more and the panel closes.
class ReloadGun : public UICanvas {
public:
    /// Seconds of the cursor's run.
    static constexpr float kRunSeconds = 1.f;

    platform::Ref<platform::GameObject> cursor;
    platform::Ref<platform::GameObject> progressImage;  ///< Stretched along its x axis with the progress.
    platform::Ref<platform::GameObject> leftSpot;       ///< Where the bar begins.
    platform::Ref<platform::GameObject> rightSpot;      ///< Where the bar ends.

    /// Starts the cursor's run from the left end.
    void Init();
    /// Progress from 0 to 1, and past 1 in the frame the run ends.
    float Value() const { return value; }

private:
    void Update() override;
    void OnDisable() override;
    static platform::Routine Run(platform::Ref<ReloadGun> self, float duration);
    void PlaceCursor(float progress);

    float value = 0.f;
};

}  // namespace game
