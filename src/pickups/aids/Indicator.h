#pragma once

#include <string_view>

#include "platform/scene/Component.h"
#include "platform/scene/Ref.h"
#include "platform/scene/Routine.h"

namespace platform {
class Animator;
class Camera;
}  // namespace platform

namespace game {

/// A marker in the world that turns to face the camera, plays its appear animation each time it is shown and hides
/// itself a while later.
class Indicator : public platform::Component {
public:
    /// The animation state that showing plays.
    static constexpr std::string_view kAppear = "appear";
    /// Game seconds between the plays of a longer show.
    static constexpr float kReplayInterval = 1.167f;
    /// Plays of a longer show before its last one.
    static constexpr int kReplays = 3;

    float duration = 2.f;  ///< Game seconds shown before it hides.
    platform::Ref<platform::Animator> animation;
    platform::Ref<platform::Camera> mainCamera;
    float timeStart = -1.f;  ///< Game time of the last show; -1 when it does not hide by itself.

    /// Plays the appear animation from its start and starts the hiding clock.
    void RunAnimation();
    /// Shows it again and plays the appear animation several times over before it hides; `time` is not read.
    void ShowFor(float time);

private:
    void Start() override;
    void OnEnable() override;
    void Update() override;
    platform::Routine ReplayThenHide();
};

}  // namespace game
