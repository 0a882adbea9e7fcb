/*
 * Chooses a character's movers by its role and by whether it is the player, then hands them to the
 * base class. A player normally gets the manual mover alone. Ranged zombies and next bots get a
 * patrol joined to a chase in both directions, and the remaining roles get a patrol that can leave
 * for a weapon pickup. Sets that move by themselves also let the agent turn the body.
 */
#include "characters/movers/MoverFSM.h"

#include "characters/Character.h"
#include "characters/behaviour/ChaseOverTransition.h"
#include "characters/behaviour/ChaseTransition.h"
#include "characters/control/ManualMover.h"
#include "characters/movers/AIAttack.h"
#include "characters/movers/AIChaser.h"
#include "characters/movers/AIMoveToTarget.h"
#include "characters/movers/AIPatroller.h"
#include "characters/movers/AIRangeChaser.h"
#include "characters/movers/FindWeaponPickerTransition.h"
#include "core/level/LevelManager.h"

namespace game {

namespace {
/// Most game seconds of a chasing set's random rests.
constexpr float kChaserRestMost = 1.f;
/// Game seconds of an armed set's fixed rests.
constexpr float kArmedRest = 0.1f;
}  // namespace

MoverFSM::MoverFSM(Character& character) : MoverSet(character) {
    const Role role = character.GetRole();
    const LevelManager* level = LevelManager::Instance();
    // True for a next bot in a level whose player role is another one. Such a character is moved
    // by the chase set even if it counts as the player. Without a level this is false, and a
    // player keeps the manual mover.
    const bool isKillerBotPlayer = role == Role::NextBot && level && level->playerRole != Role::NextBot;
    if (character.IsPlayer() && !isKillerBotPlayer) {
        std::vector<std::unique_ptr<MoveBehaviour>> own;
        own.push_back(std::make_unique<ManualMover>(character));
        Use(std::move(own));
        // Returns before the agent is given the turning, which is meant for the sets below.
        return;
    }
    if (role == Role::RangedZombie || role == Role::NextBot) {
        // The flag picks the kind of chaser: a ranged zombie gets the range chaser, a next bot the
        // plain one.
        BuildChaseSet(role == Role::RangedZombie);
    } else {
        BuildArmedSet();
    }
    LetAgentTurn();
}

void MoverFSM::BuildChaseSet(bool isRanged) {
    auto patroller = std::make_unique<AIPatroller>(*character);
    // Makes the rest time set next an upper bound instead of a fixed length.
    patroller->IsRandomRestTime = true;
    patroller->RestTime = kChaserRestMost;
    std::unique_ptr<AIChaser> chaser =
        isRanged ? std::make_unique<AIRangeChaser>(*character) : std::make_unique<AIChaser>(*character);
    patroller->Transitions().push_back(std::make_unique<ChaseTransition>(*patroller, *chaser));
    chaser->Transitions().push_back(std::make_unique<ChaseOverTransition>(*chaser, *patroller));
    std::vector<std::unique_ptr<MoveBehaviour>> set;
    // The patroller must stay in front, because the set starts with its first mover.
    set.push_back(std::move(patroller));
    set.push_back(std::move(chaser));
    Use(std::move(set));
}

void MoverFSM::BuildArmedSet() {
    auto patroller = std::make_unique<AIPatroller>(*character);
    patroller->RestTime = kArmedRest;
    // Owned by this object because the transition keeps only a plain pointer to it, so it has to
    // live as long as the patroller does.
    moveToTarget = std::make_unique<AIMoveToTarget>(*character);
    patroller->Transitions().push_back(std::make_unique<FindWeaponPickerTransition>(*patroller, *moveToTarget));
    std::vector<std::unique_ptr<MoveBehaviour>> set;
    set.push_back(std::move(patroller));
    // Nothing leads to the attack: the set keeps it as the older machine had it.
    set.push_back(std::make_unique<AIAttack>(*character));
    Use(std::move(set));
}

}  // namespace game
