/*
 * Keeps a borrowed character that pops up to taunt and pays out when it is killed. Awake hooks an
 * action into the play state, takes the body and listens for deaths; Start waits for the level and
 * then arms and hides the body. While the game is in play the action ticks a machine of sleeping
 * and taunting. A death of this body adds gold and throws pickups in a ring, and OnDestroy undoes
 * what Awake set up.
 */
#include "pickups/popup/Teaser.h"

#include "characters/Character.h"
#include "characters/look/SkinChanger.h"
#include "core/data/DataLevel.h"
#include "core/data/Profile.h"
#include "core/flow/FSMState.h"
#include "core/flow/GameFSM.h"
#include "core/flow/GameManager.h"
#include "core/level/LevelManager.h"
#include "core/shared/PrefabStorage.h"
#include "pickups/collect/Collectible.h"
#include "pickups/collect/CollectibleContainer.h"
#include "pickups/collect/CollectibleParameter.h"
#include "pickups/popup/PopUpBody.h"
#include "pickups/popup/TeaseStates.h"
#include "platform/navigation/NavMesh.h"
#include "platform/scene/Application.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Random.h"
#include "platform/tween/Tweens.h"

namespace game::Tease {

namespace {
/// Degrees of yaw at which the body waits in its hole.
constexpr float kHiddenYaw = 180.f;
}  // namespace

Teaser::TeaserAction::TeaserAction(FSMState& inGame, Teaser& teaser) : FSMAction(inGame), teaser(&teaser) {}

Teaser::TeaserAction::~TeaserAction() = default;

void Teaser::TeaserAction::OnEnter() {
    // Built on the first entry and kept for later ones, which just begin the machine again.
    // TauntAction's constructor looks up the level's player, so making it earlier could leave that
    // reference empty.
    if (stateActions.empty()) {
        FSMState* sleeping = teaserFsm.AddState(int32_t(State::Sleeping));
        FSMState* taunt = teaserFsm.AddState(int32_t(State::Taunt));
        stateActions.push_back(std::make_unique<Tease::State::SleepAction>(*sleeping, *teaser));
        sleeping->AddAction(*stateActions.back());
        stateActions.push_back(std::make_unique<Tease::State::TauntAction>(*taunt, *teaser));
        taunt->AddAction(*stateActions.back());
        sleeping->AddTransition(0, *taunt);
        taunt->AddTransition(1, *sleeping);
    }
    const bool showsUp = platform::Random().Value() <= teaser->chanceToShowUp;
    teaserFsm.Begin(int32_t(showsUp ? State::Taunt : State::Sleeping));
}

void Teaser::TeaserAction::OnUpdate() {
    Character* body = teaser->GetCharacter();
    if (!body || !body->IsAlive()) return;
    teaserFsm.Tick();
    // Renewed after each tick, so the body stays unable to kill whatever the tick has changed.
    body->SetCanKill(false);
}

void Teaser::SetCharacter(Character* body) {
    character = body;
}

void Teaser::Awake() {
    if (GameManager* root = GameManager::Instance()) {
        teaserAction = std::make_unique<TeaserAction>(*root->GameStateController().inGameState, *this);
        root->GameStateController().inGameState->AddAction(*teaserAction);
    }
    character = pop_up_body::Take();
    // OnDie reports the deaths of other characters too, so OnCharacterDie compares the victim with
    // its own body; OnDestroy has to remove the listener before this object goes.
    Character::OnDie().Add(this, &Teaser::OnCharacterDie);
}

void Teaser::Start() {
    StartRoutine(SetUpWhenLoaded());
}

platform::Routine Teaser::SetUpWhenLoaded() {
    co_await pop_up_body::LevelLoaded();
    Character* body = character.Get();
    if (!body) co_return;
    // The role only lends its weapon: the body keeps the plain role that renewing gave it.
    pop_up_body::ArmForRole(*body, pop_up_body::RandomRole());
    body->BeginReTransform();
    pop_up_body::HideUnder(*body, hidingSpot.Get());
    pop_up_body::SetSolid(*body, false);
    body->Node().SetRotation(platform::Euler(0.f, kHiddenYaw, 0.f));
    if (SkinChanger* skin = body->GetSkinChanger()) skin->Init(false);
    if (hidingSpot) body->SetPosition(hidingSpot->Position());
    body->SetCanDie(false);
}

void Teaser::OnDestroy() {
    if (platform::Application::Current().IsQuitting()) return;
    Character::OnDie().Remove(this);
    pop_up_body::Release(teaserAction.get(), character.Get());
}

void Teaser::OnCharacterDie(Character& victim, Character*) {
    if (&victim != character.Get()) return;
    if (coinFX) coinFX->SetActive(true);
    if (GameManager* root = GameManager::Instance()) root->GetProfile().AddGold(coinAmount);
    // An empty list ends here with the gold already paid, which also keeps a zero count out of the
    // division below.
    if (collectibleParameters.empty()) return;

    float angle = platform::Random().Range(0.f, 360.f);
    // Even spacing from a random start: four kinds give a step of 90, so a start of 30 puts them
    // at 30, 120, 210 and 300 degrees.
    const float step = 360.f / float(collectibleParameters.size());
    const platform::Vec3 centre = Node().Position();
    for (const std::shared_ptr<CollectibleParameter>& kind : collectibleParameters) {
        const platform::Vec3 out = platform::Euler(0.f, angle, 0.f) * platform::kForward;
        platform::NavMeshHit hit;
        // A kind whose point has no navigable ground within reach is skipped, yet its angle is
        // still used up, so the others keep their places.
        if (platform::NavMesh::SamplePosition(centre + kDropDistance * out, kDropSearch, hit)) Drop(kind, hit.position);
        angle += step;
    }
}

void Teaser::Drop(const std::shared_ptr<CollectibleParameter>& kind, const platform::Vec3& point) {
    GameManager* root = GameManager::Instance();
    if (!kind || !root || root->IsLevelLoading()) return;
    const PrefabStorage* storage = PrefabStorage::Instance();
    // The key is not dropped again once the level's data marks it as collected.
    if (storage && storage->key && *kind == *storage->key && root->GetDataLevel().isKeyCollected) return;

    Collectible& pickup = root->CollectiblePool().GetCollectible(*kind, true);
    pickup.Node().SetPosition(Node().Position());
    platform::Ref<Collectible> flying = pickup;
    platform::tween::Jump(pickup.Node(), point, kDropJumpHeight, 1, kDropJumpTime)
        .SetEase(platform::Ease::InQuad)
        .OnComplete([flying] {
            if (Collectible* landed = flying.Get()) landed->SetIsAlive(true);
        });
    pickup.Respawn();
    // Comes after Respawn so that this value is the one that holds during the flight; the landing
    // callback turns the pickup on.
    pickup.SetIsAlive(false);
    if (LevelManager* level = LevelManager::Instance()) level->Collectibles().emplace_back(pickup);
}

}  // namespace game::Tease
