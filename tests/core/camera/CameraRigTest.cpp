/*
 * Runs the camera controller frame by frame in a small world with a main camera, a weapon camera
 * below it and a separate listener. The level's result and the target's perspective decide the
 * path: a decided level pulls the camera back and leaves it there, an undecided one pins it to the
 * target's head, and the pre-start zoom leads from the first view to the second. A test therefore
 * sets the result before it lets the rig follow. The listener goes with the target even when the
 * camera stays put. Recoil and layer masks are checked on the cameras directly.
 */
#include <gtest/gtest.h>

#include "core/Layers.h"
#include "core/camera/CameraController.h"
#include "core/camera/RigWorld.h"
#include "core/flow/GameFSM.h"
#include "platform/audio/AudioListener.h"
#include "platform/render/Camera.h"
#include "platform/tween/Tweens.h"

namespace test {
namespace {

using game::CameraController;
using game::Role;
using platform::Vec3;

/// Starts the pre-start zoom from inside a frame's updates, as the game state does.
class PreStartDriver : public platform::Component {
public:
    // Both pointers are filled in by the test before the frame in which the zoom should begin.
    CameraController* rig = nullptr;
    game::Character* target = nullptr;

private:
    void Update() override {
        if (!target) return;
        rig->SetTargetFollow(*target);
        rig->RunAnimationWhenPlay();
        // Clearing the target makes this a one-time trigger; otherwise the next frame would ask
        // for the zoom again.
        target = nullptr;
    }
};

class CameraRigTest : public RigWorld {
protected:
    CameraRigTest() {
        auto& object = platform::GameObject::Create("Main Camera");
        rig = &object.Add<CameraController>();
        rig->camera = object.Add<platform::Camera>();
        rig->WeaponCamera = object.CreateChild("Weapon Camera").Add<platform::Camera>();
        rig->audioListener = platform::GameObject::Create("Ears").Add<platform::AudioListener>();
        // This is the pull-back offset from which the expected positions are worked out: 6 up and
        // 8 behind.
        rig->positionOffsetIngame = {0.f, 6.f, -8.f};
        platform::GameObject& levelObject = platform::GameObject::Create("level");
        // The level object is inactive; tests steer it by calling Decide and do not need it to
        // run.
        levelObject.SetActive(false);
        level = &levelObject.Add<DecidedLevel>();
    }

    CameraController* rig = nullptr;
    DecidedLevel* level = nullptr;
};

TEST_F(CameraRigTest, ThePullBackAtTheLevelsEndStopsAtAnObstacleAndLiftsAKiller) {
    struct Case {
        const char* name;
        Role role;
        int wallLayer;  ///< -1: no wall.
        Vec3 expected;
    };
    // The offset runs from (0, 0, 0) to (0, 6, -8); a wall across it at z = -4 meets it at (0, 3, -4) (its face at
    // z = -3.5).
    const Case cases[] = {
        {"open, human", Role::Gunner, -1, {0.f, 6.f, -8.f}},
        {"open, killer", Role::ZombieB, -1, {0.f, 7.f, -8.f}},
        {"open, ranged killer", Role::RangedZombie, -1, {0.f, 6.5f, -8.f}},
        {"obstacle, human", Role::Human, game::layers::kObstacle, {0.f, 2.625f, -3.5f}},
        {"obstacle, killer", Role::NextBot, game::layers::kObstacle, {0.f, 3.625f, -3.5f}},
        {"a plain wall does not stop it", Role::Human, game::layers::kDefault, {0.f, 6.f, -8.f}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The previous case ended in the pulled-back state, where the camera no longer moves.
        // Resetting the state and putting the rig far away makes it travel anew, so a position
        // left over from the last case cannot pass.
        rig->SetState(CameraController::CameraState::None);
        rig->Node().SetPosition({20.f, 20.f, 20.f});
        platform::GameObject* wall =
            c.wallLayer >= 0 ? &Block({0.f, 0.f, -4.f}, {10.f, 20.f, 1.f}, c.wallLayer) : nullptr;
        game::Character& target = Body(c.role);
        // A decided result is what sends the rig outwards; the first-person test uses NotDecided
        // with the same calls.
        level->Decide(game::LevelResult::Win);
        rig->SetTargetFollow(target);
        rig->SetFollow(true);
        StepSeconds(1.5f);
        EXPECT_EQ(rig->State(), CameraController::CameraState::ThirdPerson_MovingOut);
        const Vec3 at = rig->Node().Position();
        EXPECT_NEAR(at.x, c.expected.x, 1e-3f);
        EXPECT_NEAR(at.y, c.expected.y, 1e-3f);
        EXPECT_NEAR(at.z, c.expected.z, 1e-3f);
        EXPECT_NEAR(rig->Node().EulerAngles().x, 50.f, 1e-2f) << "looks down on the player";

        // Once pulled back it stays, wherever the target goes; the listener still goes with the target.
        target.Node().SetPosition({5.f, 0.f, 5.f});
        StepSeconds(1.5f);
        EXPECT_NEAR(platform::Distance(rig->Node().Position(), at), 0.f, 1e-3f);
        EXPECT_EQ(rig->audioListener->Node().Position(), Vec3(5.f, 0.f, 5.f));

        // Following ends before the target is destroyed, and the frame at the end of the loop lets
        // the body and the wall go before the next case places its own.
        rig->SetFollow(false);
        platform::Destroy(target.Node());
        if (wall) platform::Destroy(*wall);
        Step();
    }
}

TEST_F(CameraRigTest, FirstPersonPinsTheCameraToTheHeadUntilFollowingStops) {
    game::Character& target = Body(Role::Human, {2.f, 0.f, 3.f});
    target.SetPerspective(game::Perspective::FirstPerson);
    level->Decide(game::LevelResult::NotDecided);
    // Following may be switched on before there is a target. The state stays None until
    // SetTargetFollow supplies one, and the next frame goes to first person.
    rig->SetFollow(true);  // no target yet: it waits for one
    Step();
    EXPECT_EQ(rig->State(), CameraController::CameraState::None);

    rig->SetTargetFollow(target);
    Step();
    EXPECT_EQ(rig->State(), CameraController::CameraState::FirstPerson);
    EXPECT_EQ(rig->Node().Position(), Vec3(2.f, kHeadHeight, 3.f));

    rig->SetFollow(false);
    // The target moves after following has stopped: the camera must keep its old place while the
    // listener still arrives at (-4, 0, 0).
    target.Node().SetPosition({-4.f, 0.f, 0.f});
    Step();
    EXPECT_EQ(rig->Node().Position(), Vec3(2.f, kHeadHeight, 3.f)) << "frozen where it was";
    EXPECT_EQ(rig->audioListener->Node().Position(), Vec3(-4.f, 0.f, 0.f));
}

TEST_F(CameraRigTest, ThePreStartZoomRunsOnceIntoTheHeadAndHandsOverToFirstPerson) {
    root->GameStateController().CurrentGameState = game::GameState::PRE_START_GAME;
    level->Decide(game::LevelResult::NotDecided);
    // The zoom has to start from whatever state the rig was left in, not just from None.
    rig->SetState(CameraController::CameraState::ThirdPerson_MovingOut);  // as the last level left it
    rig->Node().SetPosition({0.f, 10.f, -10.f});
    game::Character& target = Body(Role::Human, {2.f, 0.f, 3.f});
    auto& driver = platform::GameObject::Create("Pre-start").Add<PreStartDriver>();
    driver.rig = rig;
    driver.target = &target;
    // Tweens that are already alive are counted first, so the check below sees just what the zoom
    // adds.
    const size_t tweensBefore = platform::tween::LiveCount();
    // The second frame is there to catch a repeat: a zoom started again would show up as more than
    // four new tweens.
    Step(2);
    EXPECT_EQ(rig->State(), CameraController::CameraState::ThirdPerson_MovingIn);
    EXPECT_EQ(platform::tween::LiveCount(), tweensBefore + 4) << "one zoom: a look, a turn, a move, a delayed call";
    EXPECT_FALSE(target.CanMove());

    StepSeconds(1.1f);
    // The target turns to first person before the camera arrives. After 1.1 seconds the
    // perspective has changed but the rig is still moving in, and by 1.6 seconds the rig has
    // followed and the target may move again.
    EXPECT_EQ(target.GetPerspectiveCamera()->GetPerspective(), game::Perspective::FirstPerson);
    EXPECT_EQ(rig->State(), CameraController::CameraState::ThirdPerson_MovingIn) << "still on its way in";
    StepSeconds(0.5f);
    EXPECT_TRUE(target.CanMove());
    EXPECT_EQ(rig->State(), CameraController::CameraState::FirstPerson);
    EXPECT_NEAR(platform::Distance(rig->Node().Position(), {2.f, kHeadHeight, 3.f}), 0.f, 1e-3f);
}

TEST_F(CameraRigTest, ARecoilSnapsBothCamerasBackToTheirRestingFieldOfView) {
    struct Case {
        float magnitude;
        bool isScope;
        float kicked;  ///< Degrees.
        float rest;
    };
    // Magnitude 2 narrows the view by 5 percent in both modes: 60 - 3 = 57 without the scope and
    // 25 - 1.25 = 23.75 with it. Magnitude 0 must leave the view at rest.
    const Case cases[] = {{2.f, false, 57.f, 60.f}, {2.f, true, 23.75f, 25.f}, {0.f, false, 60.f, 60.f}};
    for (const Case& c : cases) {
        // Adding 100 for the scope keeps the two cases of magnitude 2 apart in the trace, as 2 and
        // 102.
        SCOPED_TRACE(c.magnitude + (c.isScope ? 100.f : 0.f));
        rig->camera->SetFieldOfView(c.rest);
        rig->WeaponCamera->SetFieldOfView(c.rest);
        rig->Recoil(c.magnitude, c.isScope);
        Step();
        for (platform::Camera* view : {rig->camera.Get(), rig->WeaponCamera.Get()}) {
            // After one frame the view may already be on its way back, so it is checked against a
            // range from full kick to rest. The small margin absorbs float rounding.
            EXPECT_GE(view->FieldOfView(), c.kicked - 1e-4f);
            EXPECT_LE(view->FieldOfView(), c.rest);
            if (c.magnitude > 0.f) {
                EXPECT_LT(view->FieldOfView(), c.rest) << "kicked in";
            }
        }
        StepSeconds(0.1f);
        // Exact equality is meant here: a remainder from each shot would add up and slowly change
        // the resting view.
        EXPECT_EQ(rig->camera->FieldOfView(), c.rest);
        EXPECT_EQ(rig->WeaponCamera->FieldOfView(), c.rest);
    }
}

TEST_F(CameraRigTest, TheMasksSwitchTheWeaponCameraWithPlay) {
    // The two masks differ by the player layer, so a mix-up between them cannot pass the
    // comparisons.
    rig->ingameMask = platform::MaskOf(game::layers::kDefault, game::layers::kPlayer);
    rig->lobbyMask = platform::MaskOf(game::layers::kDefault);
    rig->SetIngameMask();
    EXPECT_EQ(rig->camera->CullingMask(), rig->ingameMask);
    EXPECT_TRUE(rig->WeaponCamera->Node().IsActiveSelf());
    rig->SetLobbyMask();
    EXPECT_EQ(rig->camera->CullingMask(), rig->lobbyMask);
    // The weapon camera is switched through its object's own active flag, and the lobby mask turns
    // it off.
    EXPECT_FALSE(rig->WeaponCamera->Node().IsActiveSelf());
}

}  // namespace
}  // namespace test
