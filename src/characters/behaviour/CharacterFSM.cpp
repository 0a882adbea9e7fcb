/*
 * Builds the set of behaviours a character runs and steps the active one on each update. The
 * player flag and the role choose between manual control, patrol with chase, and patrol alone. The
 * machine owns its behaviours, begins with the first and forwards their moving and standing events
 * as its own. An update lets the active behaviour's transitions choose a successor before that one
 * acts.
 */
#include "characters/behaviour/CharacterFSM.h"

#include "characters/Character.h"
#include "characters/behaviour/ChaseBehaviour.h"
#include "characters/behaviour/ChaseOverTransition.h"
#include "characters/behaviour/ChaseTransition.h"
#include "characters/behaviour/ManualBehaviour.h"
#include "characters/behaviour/PatrolBehaviour.h"
#include "core/flow/GameManager.h"
#include "core/level/LevelManager.h"
#include "platform/navigation/NavMeshAgent.h"

namespace game {

namespace {

constexpr float kEvilRestMost = 1.f;        ///< Game seconds.
constexpr float kHumanRest = 0.2f;          ///< Game seconds.
constexpr float kRangeEvilRestMost = 0.8f;  ///< Game seconds.

std::unique_ptr<PatrolBehaviour> MakePatrol(Character& character, bool isRandomRest, float restTime) {
    // A behaviour dropped without its exit call, such as an attack, would leave the agent's
    // rotation off, so building a patrol turns it on.
    character.NavigationAgent().SetUpdateRotation(true);
    auto patrol = std::make_unique<PatrolBehaviour>(character);
    patrol->IsRandomRestTime = isRandomRest;
    patrol->RestTime = restTime;
    return patrol;
}

/// Patrol and chase, joined both ways.
std::unique_ptr<CharacterFSM> PatrolAndChase(Character& character, bool isRandomRest, float restTime) {
    auto patrol = MakePatrol(character, isRandomRest, restTime);
    auto chase = std::make_unique<ChaseBehaviour>(character);
    // Wired before the pointers are moved below, which leaves them null. The transitions refer to
    // the behaviours themselves, whose addresses the move does not change.
    patrol->Transitions().push_back(std::make_unique<ChaseTransition>(*patrol, *chase));
    chase->Transitions().push_back(std::make_unique<ChaseOverTransition>(*chase, *patrol));
    std::vector<std::unique_ptr<BaseBehaviour>> behaviours;
    // Patrol goes in first because the machine begins with the front entry.
    behaviours.push_back(std::move(patrol));
    behaviours.push_back(std::move(chase));
    return std::make_unique<CharacterFSM>(character, std::move(behaviours));
}

/// Until the attack behaviours exist, a set that would attack only patrols.
std::unique_ptr<CharacterFSM> PatrolOnly(Character& character, bool isRandomRest, float restTime) {
    std::vector<std::unique_ptr<BaseBehaviour>> behaviours;
    behaviours.push_back(MakePatrol(character, isRandomRest, restTime));
    return std::make_unique<CharacterFSM>(character, std::move(behaviours));
}

}  // namespace

CharacterFSM::CharacterFSM(Character& character, std::vector<std::unique_ptr<BaseBehaviour>> moveBehaviours)
    : character(&character), moveBehaviours(std::move(moveBehaviours)) {
    // `this->` is needed: the plain name is the parameter, already emptied by the move. The first
    // behaviour becomes active without a call to its `OnStart`.
    activeMoveBehaviour = this->moveBehaviours.empty() ? nullptr : this->moveBehaviours.front().get();
    for (const auto& behaviour : this->moveBehaviours) {
        // The handlers capture this machine's address, so it must stay in place while its
        // behaviours can raise events.
        behaviour->OnStandingStill.Add([this](Character& who) { OnStandingStill.Raise(who); });
        behaviour->OnMoving.Add([this](Character& who) { OnMoving.Raise(who); });
    }
}

CharacterFSM::~CharacterFSM() = default;

std::unique_ptr<CharacterFSM> CharacterFSM::Make(Character& character) {
    // Tested before the role, so a player with a gunner role still gets the player's set.
    if (character.IsPlayer()) return GetBehaviorsForPlayer(character);
    switch (character.GetRole()) {
        case Role::Gunner:
        case Role::GunnerB:
        case Role::GunnerC:
        case Role::GunnerD:
        case Role::GunnerE:
        case Role::GunnerG: return GetBehavioursForGunner(character);
        case Role::NextBot:
        case Role::Green:
        case Role::Monster: return GetBehavioursForEvil(character);
        case Role::RangedZombie: return GetBehavioursForRangeEvil(character);
        // Takes the roles not listed above, such as Swordsman.
        default: return GetBehavioursForHuman(character);
    }
}

std::unique_ptr<CharacterFSM> CharacterFSM::GetBehaviorsForPlayer(Character& character) {
    GameManager* root = GameManager::Instance();
    // Without a game manager or a level the check below fails and the player keeps manual control.
    const LevelManager* level = root ? root->CurrentLevelManager() : nullptr;
    // A player body turned into the bot while the level's player is something else runs as a computer killer.
    if (character.GetRole() == Role::NextBot && level && level->playerRole != Role::NextBot) {
        return GetBehavioursForEvil(character);
    }
    std::vector<std::unique_ptr<BaseBehaviour>> behaviours;
    behaviours.push_back(std::make_unique<ManualBehaviour>(character));
    return std::make_unique<CharacterFSM>(character, std::move(behaviours));
}

std::unique_ptr<CharacterFSM> CharacterFSM::GetBehavioursForEvil(Character& character) {
    return PatrolAndChase(character, true, kEvilRestMost);
}

std::unique_ptr<CharacterFSM> CharacterFSM::GetBehavioursForHuman(Character& character) {
    return PatrolAndChase(character, false, kHumanRest);
}

std::unique_ptr<CharacterFSM> CharacterFSM::GetBehavioursForGunner(Character& character) {
    return PatrolOnly(character, false, kHumanRest);
}

std::unique_ptr<CharacterFSM> CharacterFSM::GetBehavioursForRangeEvil(Character& character) {
    return PatrolOnly(character, true, kRangeEvilRestMost);
}

void CharacterFSM::Update() {
    if (!activeMoveBehaviour) return;
    // The cast holds because the transitions built here join only `BaseBehaviour` kinds; one
    // ending in another kind would break it. After a switch the new behaviour already acts in this
    // same update.
    activeMoveBehaviour = static_cast<BaseBehaviour*>(activeMoveBehaviour->GetNextBehaviour());
    activeMoveBehaviour->DoBehaviour();
}

}  // namespace game
