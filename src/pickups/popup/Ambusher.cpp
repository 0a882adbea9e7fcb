/*
 * Borrows a spare character at Awake, waits for the level to load, then arms it, tucks it under
 * the hiding spot and hooks an action into the game's play state. That action ticks a nested
 * machine of three states, which do the peeking, waiting and striking. OnDestroy undoes both
 * steps, taking the action out and handing the body back.
 */
#include "pickups/popup/Ambusher.h"

#include "characters/Character.h"
#include "characters/CharactersContainer.h"
#include "characters/Role.h"
#include "characters/RoleData.h"
#include "characters/look/SkinChanger.h"
#include "core/flow/FSMState.h"
#include "core/flow/GameFSM.h"
#include "core/flow/GameManager.h"
#include "pickups/popup/AmbushActions.h"
#include "pickups/popup/BodyAnimator.h"
#include "pickups/popup/PopUpBody.h"
#include "platform/scene/Application.h"
#include "platform/scene/GameObject.h"
#include "weapons/CharacterWeaponManager.h"
#include "weapons/Weapon.h"

namespace game::Ambush {

Ambusher::AmbusherAction::AmbusherAction(FSMState& inGame, Ambusher& ambusher)
    : FSMAction(inGame), ambusher(&ambusher) {
    FSMState* checking = ambusherFsm.AddState(int32_t(State::Checking));
    FSMState* ambushing = ambusherFsm.AddState(int32_t(State::Ambushing));
    FSMState* attacking = ambusherFsm.AddState(int32_t(State::Attacking));
    // The vector owns the action while the state is handed a reference; moving the pointer leaves
    // the action at the same address, so that reference stays good.
    auto add = [&](FSMState& state, std::unique_ptr<FSMAction> action) {
        state.AddAction(*action);
        stateActions.push_back(std::move(action));
    };
    add(*checking, std::make_unique<Action::CheckAction>(*checking, ambusher));
    add(*ambushing, std::make_unique<Action::AmbushAction>(*ambushing, ambusher));
    add(*attacking, std::make_unique<Action::AttackAction>(*attacking, ambusher));
    // Event numbers equal the value of the state they lead to: event 2 while ambushing enters
    // Attacking, and event 1 from there leads back to Ambushing.
    checking->AddTransition(1, *ambushing);
    ambushing->AddTransition(0, *checking);
    ambushing->AddTransition(2, *attacking);
    attacking->AddTransition(1, *ambushing);
}

Ambusher::AmbusherAction::~AmbusherAction() = default;

void Ambusher::AmbusherAction::OnEnter() {
    Character* body = ambusher->GetCharacter();
    if (!body) return;
    if (CharacterWeaponManager* weapons = body->GetCharacterWeaponManager()) {
        if (Weapon* weapon = weapons->GetWeapon()) weapon->OnUpdate();
    }
    ambusherFsm.Begin(int32_t(State::Checking));
}

void Ambusher::AmbusherAction::OnUpdate() {
    if (const Character* body = ambusher->GetCharacter(); body && body->IsAlive()) ambusherFsm.Tick();
}

void Ambusher::AmbusherAction::OnExit() {
    // Begin names the state outright, so it works from whichever state is current; event 1 has no
    // transition out of Ambushing.
    ambusherFsm.Begin(int32_t(State::Ambushing));
}

void Ambusher::SetCharacter(Character* body) {
    character = body;
}

void Ambusher::Awake() {
    character = pop_up_body::Take();
}

void Ambusher::Start() {
    StartRoutine(SetUpWhenLoaded());
}

platform::Routine Ambusher::SetUpWhenLoaded() {
    co_await pop_up_body::LevelLoaded();
    Character* body = character.Get();
    GameManager* root = GameManager::Instance();
    // The body and the root are read after the wait, since either may have gone meanwhile.
    if (!body || !root) co_return;

    const Role role = pop_up_body::RandomRole();
    pop_up_body::ArmForRole(*body, role);
    body->SetRole(role);
    body->BeginReTransform();
    pop_up_body::HideUnder(*body, hidingSpot.Get());
    pop_up_body::SetSolid(*body, false);
    if (SkinChanger* skin = body->GetSkinChanger()) skin->Init(false);
    body->SetCanDie(false);
    body_animator::Bool(*body, CharacterAction::IsTauntAfterAttack, true);

    // Joins the play state last, so that the machine does not step a half-prepared body.
    ambusherAction = std::make_unique<AmbusherAction>(*root->GameStateController().inGameState, *this);
    root->GameStateController().inGameState->AddAction(*ambusherAction);
}

void Ambusher::OnDestroy() {
    if (platform::Application::Current().IsQuitting()) return;
    // The action is null when the set-up did not finish, which Release accepts.
    pop_up_body::Release(ambusherAction.get(), character.Get());
}

}  // namespace game::Ambush
