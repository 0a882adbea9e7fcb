#pragma once

#include <cstdint>
#include <functional>

#include "core/PlatformTypes.h"
#include "platform/math/Math.h"
#include "platform/scene/Component.h"
#include "platform/scene/Layer.h"

namespace game {

class Character;
class LevelManager;

/// The main camera rig: the lobby overview, the zoom to the player's head, the first-person follow, the end-of-level
/// pull-back, the recoil kick and the culling masks of play and lobby.
class CameraController : public platform::Component {
public:
    enum class CameraState : int32_t {
        None = 0,
        FirstPerson = 1,
        ThirdPerson_MovingIn = 2,           ///< The pre-start zoom-in.
        ThirdPerson_MovingInAndRotate = 3,  ///< Never entered.
        ThirdPerson_MovingOut = 4,          ///< The end-of-level pose.
    };

    // Set on the scene object.
    platform::Ref<platform::Camera> camera;
    platform::Vec3 positionOffsetIngame{0.f};  ///< From the target to the end-of-level pose; bounds its obstacle test.
    platform::Ref<platform::AudioListener> audioListener;  ///< Moved to the target after each frame.
    platform::Vec2 cameraBias{1.f, 1.f};
    float cameraOffset = 6.f;  ///< World units.
    float heightOffset = 0.f;  ///< World units.
    platform::Vec2 bias{0.f};
    platform::Ref<platform::Camera> WeaponCamera;  ///< Draws "FPS"; active in play only.
    platform::LayerMask ingameMask = platform::kAllLayers;
    platform::LayerMask lobbyMask = platform::kAllLayers;
    /// Set by the pre-start and the level's end, cleared by the revive; the rig does not read it.
    bool isTweening = false;

    platform::Camera* MainCamera() const { return camera.Get(); }
    CameraState State() const { return state; }
    void SetState(CameraState newState) { state = newState; }

    /// The lobby overview of `level`; `done` runs when the camera is there.
    void SetupCameraInLobby(LevelManager& level, std::function<void()> done);
    void SetTargetFollow(Character& character);
    /// The zoom to the target's head that precedes play.
    void RunAnimationWhenPlay();
    void SetFollow(bool isFollow);
    void SetIngameMask();
    void SetLobbyMask();
    /// Kicks both cameras' field of view by `magnitude` degrees.
    void Recoil(float magnitude, bool isScope);
    /// A third-person framing point behind the target's head pivot, looking along `direction`, pulled in front of
    /// walls and doors.
    platform::Vec3 GetCameraPosition(const platform::Vec3& direction) const;
    /// Along the rig's own forward direction.
    platform::Vec3 GetCameraPosition() const;

private:
    void LateUpdate() override;
    void FollowStep();
    void ThirdPersonStep();
    void QuickZoomIn();
    platform::Routine ZoomIn();
    void ZoomOut();

    platform::Ref<Character> target;
    platform::Vec3 cameraPosition{0.f};
    bool isFollowing = false;
    float groundY = 0.f;
    bool forceThirdPersonCamera = false;
    CameraState state = CameraState::None;
    bool isZoomInQueued = false;  ///< The zoom-in waits its frame; a second request meanwhile is the same zoom.
};

}  // namespace game
