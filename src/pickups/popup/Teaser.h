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

namespace Tease {

/// A character in a hole under a lid that now and then pops up to taunt the player. Killed while it is up, it pays
/// coins and scatters pickups round its hole. Its body is a spare one from the character factory, outside the level's
/// cast; it never kills.
class Teaser : public platform::Component {
public:
    /// Runs the teaser's machine while the game is in play: `Sleeping` in the hole, or up for a `Taunt`.
    class TeaserAction : public FSMAction {
    public:
        enum class State : int32_t { Sleeping = 0, Taunt = 1 };

        TeaserAction(FSMState& inGame, Teaser& teaser);
        ~TeaserAction() override;

        /// Builds the states on the first entry; on every entry rolls whether the teaser starts up.
        void OnEnter() override;
        /// Steps the machine while the body lives; the body never kills.
        void OnUpdate() override;

        FSM& Machine() { return teaserFsm; }

    private:
        Teaser* teaser;
        FSM teaserFsm{"Teaser"};
        std::vector<std::unique_ptr<FSMAction>> stateActions;
    };

    /// World units from the teaser's node at which its pickups land, and the reach of the search for the walkable
    /// mesh there.
    static constexpr float kDropDistance = 4.f;
    static constexpr float kDropSearch = 15.f;
    /// The drops' jump: world units high, game seconds long.
    static constexpr float kDropJumpHeight = 10.f;
    static constexpr float kDropJumpTime = 1.f;

    // Set in the level.
    float timeStayOnGround = 2.f;  ///< Game seconds up before it hides.
    float chanceToShowUp = 0.5f;   ///< Odds, 0 to 1, that a roll brings it up.
    float timeSleep = 2.f;         ///< Game seconds between two rolls.
    float timeHide = 2.f;
    int coinAmount = 0;                          ///< Paid when it is killed.
    platform::Ref<platform::GameObject> coinFX;  ///< Shown when it is killed.
    platform::Ref<PortalOpener> portalOpener;
    platform::Ref<platform::GameObject> hidingSpot;
    std::vector<std::shared_ptr<CollectibleParameter>> collectibleParameters;  ///< Scattered when it is killed.

    Character* GetCharacter() const { return character.Get(); }
    void SetCharacter(Character* body);
    TeaserAction* GetTeaserAction() const { return teaserAction.get(); }

private:
    void Awake() override;
    void Start() override;
    void OnDestroy() override;
    platform::Routine SetUpWhenLoaded();
    void OnCharacterDie(Character& victim, Character* killer);
    /// One pickup of that kind from the pool, jumping from the teaser's node to `point`; it cannot be taken in the air.
    void Drop(const std::shared_ptr<CollectibleParameter>& kind, const platform::Vec3& point);

    platform::Ref<Character> character;
    std::unique_ptr<TeaserAction> teaserAction;
};

}  // namespace Tease
}  // namespace game
