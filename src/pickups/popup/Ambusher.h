#pragma once

#include <memory>
#include <vector>

#include "core/flow/FSM.h"
#include "core/flow/FSMAction.h"
#include "platform/scene/Component.h"
#include "platform/scene/Ref.h"
#include "platform/scene/Routine.h"

namespace game {

class Character;
class CollectibleParameter;
class PortalOpener;

namespace Ambush {

/// A killer in a hole under a lid: it peeks out and looks round, drops back into hiding, and jumps out at anyone who
/// comes near. Its body is a spare one from the character factory, outside the level's cast, so it never counts in
/// the match; it runs its own machine from the game's play state.
class Ambusher : public platform::Component {
public:
    /// Runs the ambusher's machine while the game is in play: peeking (`Checking`), hiding (`Ambushing`) and jumping
    /// out (`Attacking`).
    class AmbusherAction : public FSMAction {
    public:
        enum class State : int32_t { Checking = 0, Ambushing = 1, Attacking = 2 };

        AmbusherAction(FSMState& inGame, Ambusher& ambusher);
        ~AmbusherAction() override;

        /// Steps the body's weapon once, so that it has its targets, and starts peeking.
        void OnEnter() override;
        /// Steps the machine while the body lives.
        void OnUpdate() override;
        /// Out of play the body hides.
        void OnExit() override;

        FSM& Machine() { return ambusherFsm; }

    private:
        Ambusher* ambusher;
        FSM ambusherFsm{"ambusher"};
        std::vector<std::unique_ptr<FSMAction>> stateActions;
    };

    // Set in the level.
    float checkRadius = 10.f;  ///< World units round the ambusher's node in which a peek finds someone.
    float checkMinTime = 1.f;  ///< Game seconds of peeking before it reacts.
    platform::Ref<platform::GameObject> checkPosition;  ///< Its height is the peek's.
    float ambushRadius = 5.f;   ///< World units round the node in which a hidden ambusher attacks.
    float ambushMaxTime = 5.f;  ///< Game seconds hidden before it peeks again.
    platform::Ref<platform::GameObject> hidingSpot;
    float attackDelayTime = 0.3f;  ///< Game seconds from the jump out to the strike.
    float attackTime = 2.f;        ///< Game seconds out before it hides again.
    float characterScaleRatio = 1.f;
    platform::Ref<PortalOpener> portalOpener;
    std::vector<std::shared_ptr<CollectibleParameter>> collectibleParameters;  ///< An ambusher drops nothing.

    Character* GetCharacter() const { return character.Get(); }
    void SetCharacter(Character* body);
    AmbusherAction* GetAmbusherAction() const { return ambusherAction.get(); }

private:
    void Awake() override;
    void Start() override;
    void OnDestroy() override;
    platform::Routine SetUpWhenLoaded();

    platform::Ref<Character> character;
    std::unique_ptr<AmbusherAction> ambusherAction;
};

}  // namespace Ambush
}  // namespace game
