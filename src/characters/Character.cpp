/*
 * Runs the life of one character: taking a role, moving, attacking, dying and coming back.
 * `SetRole` is the hub: it picks the role data, refreshes weapon, speed and maximum health and
 * makes the behaviour machine, so both `Renew` and the revival routine go through it. Separate
 * flags for moving, killing and dying gate the other actions, and the setters for moving and
 * killing also drive the navigation agent and the view cone. Running out of health arrives as an
 * event that leads to `Kill` or `Die`. Many linked parts are optional and are tested for null
 * before use.
 */
#include "characters/Character.h"

#include <algorithm>
#include <stdexcept>

#include "characters/CharacterAction.h"
#include "characters/Health.h"
#include "characters/RoleData.h"
#include "characters/behaviour/CharacterFSM.h"
#include "characters/death/RagdollController.h"
#include "characters/look/PetController.h"
#include "characters/look/SkinChanger.h"
#include "core/Layers.h"
#include "core/audio/SoundManager.h"
#include "core/flow/GameManager.h"
#include "core/level/EnumUti.h"
#include "core/level/LevelDifficulty.h"
#include "core/level/LevelManager.h"
#include "core/shared/PrefabStorage.h"
#include "pickups/collect/Collector.h"
#include "platform/animation/Animator.h"
#include "platform/navigation/NavMeshAgent.h"
#include "platform/physics/CharacterController.h"
#include "platform/physics/Rigidbody.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Random.h"
#include "platform/scene/Time.h"
#include "platform/tween/Tweens.h"
#include "ui/UiController.h"
#include "weapons/CharacterWeaponManager.h"
#include "weapons/Weapon.h"
#include "weapons/WeaponUser.h"

namespace game {

namespace {

/// A killer player outruns its role's base speed by this many world units per second.
constexpr float kPlayerKillerSpeedBonus = 3.f;
constexpr float kPlayerRotationSpeed = 720.f;    ///< Degrees per second.
constexpr float kComputerRotationSpeed = 360.f;  ///< Degrees per second.
// The agent that a body without one is given.
constexpr float kMadeAgentAcceleration = 180.f;  ///< World units per second squared.
constexpr float kMadeAgentAngularSpeed = 250.f;  ///< Degrees per second.
constexpr float kMadeAgentSize = 0.5f;           ///< Radius and height without a character controller.
/// How far an enabled body looks for the mesh, in world units.
constexpr float kEnableSampleDistance = 100.f;
/// A `Speed` resource at or above this shows the speed effect.
constexpr float kOverSpeedResource = 8.f;
// The view cone's punch when the role or the kill ability changes.
const platform::Vec3 kShakePunch{1.f, 0.f, 0.3f};
constexpr float kShakeSeconds = 0.5f;
constexpr int kShakeVibrato = 5;
constexpr float kShakeElasticity = 1.f;
/// Of the `InitPetForAI` draw in 0..99, this or more gives a pet.
constexpr int kAIPetThreshold = 60;
constexpr int kPetKinds = 6;
/// The body's push on a loose prop of the player's body layer, a velocity change in world units per second.
constexpr float kContactPush = 30.f;

int32_t Key(CharacterAction action) {
    return CharacterAnimatorHashedKey::ToAnimatorHashedKey(action);
}

Stats& PlayerStats() {
    return GameManager::GetStats();
}

// Null without a game manager, so callers test the result before reading the level.
LevelManager* CurrentLevel() {
    GameManager* root = GameManager::Instance();
    return root ? root->CurrentLevelManager() : nullptr;
}

/// Without a level the computer characters keep the flag's default and may attack.
bool LevelAllowsAIAttack(const LevelManager* level) {
    return level == nullptr || level->canAIAttack;
}

}  // namespace

int32_t Character::AtkSpeedAnimatorHashed() {
    static const int32_t hash = platform::Animator::Hash("AtkSpeed");
    return hash;
}

int32_t Character::VictoryValue() {
    static const int32_t hash = platform::Animator::Hash("VictoryValue");
    return hash;
}

Character::Character() : collector(std::make_unique<Collector>(*this)) {}

// Defined here because the `unique_ptr` members need the complete `Collector` and `CharacterFSM`
// types, which the header only declares.
Character::~Character() = default;

void Character::Awake() {}

void Character::Start() {
    if (GameManager* root = GameManager::Instance()) {
        root->OnLevelEnd.Add(this, &Character::OnLevelEnd);
        // Remembered so that `OnDestroy` unsubscribes from the very object subscribed to, whatever
        // `Instance` returns by then.
        levelEndSource = root;
    }
    characterWeaponManager = Node().Get<CharacterWeaponManager>();
}

void Character::OnDestroy() {
    if (GameManager* root = levelEndSource.Get()) root->OnLevelEnd.Remove(this);
}

// Undoes the agent part of `OnDisable`. An agent already on the mesh is left alone; otherwise it
// is enabled first and then warped to the nearest mesh point found.
void Character::OnEnable() {
    platform::NavMeshAgent* agent = navigationAgent.Get();
    if (!agent || agent->IsOnNavMesh()) return;
    agent->SetEnabled(true);
    platform::NavMeshHit hit;
    // Without a mesh point near, the agent stays where it is.
    if (platform::NavMesh::SamplePosition(Node().Position(), kEnableSampleDistance, hit)) agent->Warp(hit.position);
}

void Character::OnDisable() {
    // The pet is an object of its own and has to be removed explicitly. Enabling the character
    // again does not bring it back; that takes another `InitPet`.
    if (PetController* pet = petController.Get()) platform::Destroy(pet->Node());
    if (platform::NavMeshAgent* agent = navigationAgent.Get()) agent->SetEnabled(false);
}

void Character::OnControllerColliderHit(const platform::ControllerHit& hit) {
    if (hit.collider.Node().Layer() != layers::kAllyBody) return;
    platform::Rigidbody* body = hit.collider.AttachedRigidbody();
    if (body) body->AddForce(Node().Forward() * kContactPush, platform::ForceMode::VelocityChange);
}

CharacterWeaponManager* Character::WeaponManager() {
    // Asks again on later calls as long as nothing was found, so a manager added late is still
    // picked up.
    if (!characterWeaponManager) characterWeaponManager = Node().Get<CharacterWeaponManager>();
    return characterWeaponManager.Get();
}

Weapon* Character::CurrentWeapon() {
    CharacterWeaponManager* manager = WeaponManager();
    return manager ? manager->GetWeapon() : nullptr;
}

void Character::SetBoolRun(bool run) {
    if (platform::Animator* animator = aliveAnimator.Get()) animator->SetBool(Key(CharacterAction::Run), run);
}

// The order matters: the role and its data are stored first, because the speed, the maximum health
// and the new behaviour machine are worked out from them. Setting the current role again refreshes
// these values but keeps an existing machine and raises no event. The very first call with `Human`
// makes the machine silently, since `role` already starts as `Human`.
void Character::SetRole(Role newRole) {
    const Role oldRole = role;
    role = newRole;
    GameManager* root = GameManager::Instance();
    static const std::vector<std::shared_ptr<RoleData>> kNoRoleData;
    const auto& roleDatas = root ? root->roleDatas : kNoRoleData;
    const auto index = size_t(newRole);
    // Without a game manager the table is empty, so every role throws here. A negative role turns
    // into a huge index in the cast and throws as well.
    if (index >= roleDatas.size()) throw std::out_of_range("role " + std::to_string(int32_t(newRole)));
    dataRole = roleDatas[index];

    if (SkinChanger* skin = skinChanger.Get()) skin->SetZombie(!EnumUti::IsHuman(newRole));
    const LevelManager* level = LevelManager::Instance();
    SetCanKill(isPlayer || LevelAllowsAIAttack(level));
    if (CharacterWeaponManager* manager = WeaponManager()) manager->SetWeapon();
    CalculateRoleSpeed();
    const float bonusHP = isPlayer ? PlayerStats().GetValue(Stats::Type::HP) : 0.f;
    // Only the maximum changes here; the refill comes from the `OnRenew` and `OnRevive` handlers
    // set up in `GetHealth`.
    GetHealth().MaxHealth = (dataRole ? dataRole->MaxHP() : 0.f) + bonusHP;
    timeAttack = 0.f;
    // Any role but `NextBot` drops a transformation that was under way.
    if (newRole != Role::NextBot) zombieTransformState = ZombieState::Human;
    ShakeFOV();

    if (newRole != oldRole || !characterFSM) {
        // The machine is made before the event, so that listeners find the new one.
        characterFSM = CharacterFSM::Make(*this);
        if (newRole != oldRole) OnRoleChanged().Raise(*this, newRole);
    }
}

// Stores the result in `roleSpeed`, so a changed stat or difficulty counts only after the next
// call. A killer player with base 5 and a speed stat of 1 gets 1 + 5 + 3 = 9. For computer
// characters the difficulty value is a percentage of the base.
void Character::CalculateRoleSpeed() {
    const float base = dataRole ? dataRole->Speed() : 0.f;
    if (isPlayer) {
        const float roleBase = EnumUti::IsHuman(role) ? base : base + kPlayerKillerSpeedBonus;
        roleSpeed = PlayerStats().GetValue(Stats::Type::Speed) + roleBase;
        return;
    }
    float bonus = 0.f;
    const LevelManager* level = CurrentLevel();
    // Only opponents of the player's role are sped up; the player's allies keep their base speed.
    if (level && level->GetLevelDifficulty() && !EnumUti::IsAlly(role, level->playerRole)) {
        bonus = level->GetLevelDifficulty()->AISpeed();
    }
    // With base 4 and a difficulty value of 25 this gives 4 + 25 * 4 / 100 = 5.
    roleSpeed = base + bonus * base / 100.f;
}

// Besides returning the speed, each call switches the speed effect on or off, so the effect is
// only as fresh as the last call. It looks at the resource alone, not the total, and stays off
// while any `Invisible` resource is held.
float Character::Speed() const {
    const float resource = collector->GetResource(CollectibleType::Speed);
    if (platform::GameObject* effect = overSpeedFX.Get()) {
        effect->SetActive(resource >= kOverSpeedResource && collector->GetResource(CollectibleType::Invisible) == 0.f);
    }
    // A slowing resource can be larger than the role's speed: -7 with a role speed of 5 gives 0,
    // not -2.
    return std::max(resource + roleSpeed, 0.f);
}

float Character::HearingRadius() const {
    // The fallback of 1 is not scaled.
    return dataRole ? dataRole->HearingRadius() * scaleRatio : 1.f;
}

float Character::RotationSpeed() const {
    return isPlayer ? kPlayerRotationSpeed : kComputerRotationSpeed;
}

float Character::Size() const {
    const platform::CharacterController* controller = characterController.Get();
    // Without a controller the size is 0, whatever the scale.
    return (controller ? controller->Radius() : 0.f) * scaleRatio;
}

// Only this accessor creates an agent. The other methods read the reference directly, so that a
// character without one stays without one. A made agent takes its radius and height from the
// controller, without `scaleRatio`.
platform::NavMeshAgent& Character::NavigationAgent() {
    if (!navigationAgent) {
        auto& agent = Node().Add<platform::NavMeshAgent>();
        agent.SetAcceleration(kMadeAgentAcceleration);
        agent.SetAngularSpeed(kMadeAgentAngularSpeed);
        const platform::CharacterController* controller = characterController.Get();
        agent.SetRadius(controller ? controller->Radius() : kMadeAgentSize);
        agent.SetHeight(controller ? controller->Height() : kMadeAgentSize);
        agent.SetAvoidance(false);
        navigationAgent = &agent;
    }
    return *navigationAgent;
}

void Character::SetIsPlayer(bool player) {
    // Set before `SetPerspective`, which reads it to choose the skin and the weapon's layer.
    isPlayer = player;
    SetPerspective(player ? Perspective::FirstPerson : Perspective::ThirdPerson);
    if (platform::Animator* animator = aliveAnimator.Get()) {
        const auto& controller = player ? firstPersonAnimatorController : thirdPersonAnimatorController;
        if (controller) animator->SetController(controller);
    }
}

// Enabling comes first, because the stop flag, position updates and warp are applied only to an
// enabled agent. Stopping disables the agent and so takes the last branch, which silences the
// footsteps. A character without an agent takes that branch for either value.
void Character::SetCanMove(bool can) {
    canMove = can;
    if (!can) SetBoolRun(false);
    platform::NavMeshAgent* agent = navigationAgent.Get();
    if (agent) agent->SetEnabled(can);
    if (agent && agent->IsEnabled()) {
        if (agent->IsOnNavMesh()) agent->SetStopped(!can);
        agent->SetUpdatePosition(can);
        // The body may have moved while the agent was off, so the agent is brought to the body.
        if (can) agent->Warp(Node().Position());
    } else if (SoundManager* sound = SoundManager::Instance()) {
        sound->StopFootStep();
    }
}

void Character::SetCanKill(bool can) {
    // Shakes on every call, even when the value stays the same.
    ShakeFOV();
    if (fovMeshFilter) fovMeshFilter->SetActive(can);
    canKill = can;
}

void Character::ShakeFOV() {
    if (!fovMeshFilter) return;
    // The running punch is ended first, so that two never work on the same scale. This happens
    // regularly: `SetRole` gets here twice, once through `SetCanKill` and once directly.
    platform::tween::Kill(*fovMeshFilter, true);
    platform::tween::PunchScale(*fovMeshFilter, kShakePunch, kShakeSeconds, kShakeVibrato, kShakeElasticity);
}

void Character::DoRoleAction() {
    if (!isAlive) return;
    if (characterFSM) characterFSM->Update();
    if (isPlayer) {
        Health& hitPoints = GetHealth();
        // With a maximum of 100 and a frame of 0.02 seconds this heals 100 * 0.1 * 0.02 = 0.2
        // points, which adds up to 10 per second at any frame rate.
        hitPoints.Heal(hitPoints.MaxHealth * kPlayerHealPerSecond * platform::Time::Delta());
    }
    OnDoRole.Raise();
}

// Does not ask `CanNotAttack` itself; the caller has to. The flag and the time set here start the
// cool-down that `CanNotAttack` measures.
void Character::Attack() {
    isAttacking = true;
    timeAttack = platform::Time::Now();
    platform::Animator* animator = aliveAnimator.Get();
    if (animator) animator->SetTrigger(Key(CharacterAction::Attack));
    if (isPlayer && animator) {
        // The stat is an addition to normal speed: 0 plays at 1, and 0.5 at 1.5.
        animator->SetFloat(AtkSpeedAnimatorHashed(), PlayerStats().GetValue(Stats::Type::AtkSpeed) + 1.f);
    }
    SoundManager* sound = SoundManager::Instance();
    if (EnumUti::IsHuman(role)) {
        if (sound && audioSource) sound->PlayWeaponSound(role, false, *audioSource);
    } else {
        // The template must list at least two sounds for a killer role, since `at` throws
        // otherwise, even when no sound can be played.
        const ClipPtr& clip = attackSound.at(1);
        if (sound && audioSource) sound->PlayFxSound(clip, *audioSource);
    }
    if (isPlayer && (role == Role::NextBot || role == Role::Monster)) {
        GameManager* root = GameManager::Instance();
        if (UiController* ui = root ? root->GetUiController() : nullptr) ui->AttackLenFX();
    }
}

// Also ends the attack state: there is no timer, so `isAttacking` is cleared by the first query
// after the cool-down. With an attack at 10 s and a cool-down of 1.5 s, a query at 11 s returns
// true, and one at 11.5 s clears the flag and goes on to the other conditions.
bool Character::CanNotAttack() {
    if (isAttacking) {
        const float coolDown = dataRole ? dataRole->CoolDownInterval() : 0.f;
        if (platform::Time::Now() - timeAttack < coolDown) return true;
        isAttacking = false;
    }
    Weapon* weapon = CurrentWeapon();
    // The level's flag holds back computer characters only; the other conditions apply to the
    // player too.
    const bool allowed = isPlayer || LevelAllowsAIAttack(CurrentLevel());
    const bool holdsModel = skinChanger && skinChanger->Weapon() != nullptr;
    return !(allowed && canKill && weapon && weapon->CanAttack() && holdsModel);
}

bool Character::Kill(Character& victim) {
    if (!victim.IsAlive() || !victim.CanDie() || &victim == this) return false;
    // Raised before `Die`, so listeners still see the victim alive. `Die` tests the victim again,
    // so the result can be false although this event went out.
    OnKill().Raise(*this, victim);
    return victim.Die(this);
}

bool Character::Die(Character* killer) {
    // A dead body stays dead even when an ending effect has made it mortal again.
    if (!canDie || !isAlive) return false;
    // The flags are cleared before the health is emptied. Should that raise the health's own death
    // event, the handler from `GetHealth` comes back to `Kill` or `Die`, which then returns at
    // once instead of running the death twice.
    canDie = false;
    SetCanKill(false);
    SetCanMove(false);
    isAttacking = false;
    isAlive = false;
    // A body killed outright, by a killer's touch, has no hit points left either.
    GetHealth().SetCurrentHealth(0.f);
    if (platform::CharacterController* controller = characterController.Get()) controller->SetEnabled(false);
    WeaponUser* model = skinChanger ? skinChanger->Weapon() : nullptr;
    if (model) model->SetDefaultLayer(isPlayer);
    SoundManager* sound = SoundManager::Instance();
    if (sound && audioSource) {
        if (dieSound) {
            sound->PlayFxSound(dieSound, *audioSource);
        } else {
            sound->PlayDeadSound(false, *audioSource);
        }
    }
    // Listeners run before the weapon is cleaned up and the routines are stopped, so they still
    // find both. A routine that a listener starts on this character is stopped just below.
    OnDie().Raise(*this, killer);
    if (Weapon* weapon = CurrentWeapon()) weapon->CleanUp();
    StopAllRoutines();
    if (isPlayer && sound) sound->StopFootStep();
    platform::NavMeshAgent* agent = navigationAgent.Get();
    if (agent && agent->IsEnabled() && agent->IsOnNavMesh()) agent->Stop();
    return true;
}

void Character::Renew(bool isResetCollector) {
    if (isResetCollector) collector->Reset();
    // A scale tween left running would go on changing the size after the ratio is back at 1.
    if (platform::GameObject* scaled = scaleObject.Get()) platform::tween::Kill(*scaled, false);
    scaleRatio = 1.f;
    containScaleUpValue = true;
    if (platform::CharacterController* controller = characterController.Get()) controller->SetEnabled(true);
    if (platform::GameObject* body = aliveCharacter.Get()) body->SetActive(true);
    SetPerspective(Perspective::ThirdPerson);
    canDie = true;
    SetCanMove(true);
    SetCanKill(isPlayer || LevelAllowsAIAttack(LevelManager::Instance()));
    isAttacking = false;
    isAlive = true;
    canMoveWhileAttack = false;
    if (RagdollController* ragdoll = ragdollController.Get()) ragdoll->SetRagdollActive(false);
    canTurnToZombie = true;
    SetSkin();
    // Comes after the flags and the skin, and takes the character back to `Human` from whatever it
    // had become. Role listeners hear of it only if the role was a different one.
    SetRole(Role::Human);
    // Raised last, because the refill from `GetHealth` heals to `MaxHealth`, which `SetRole` has
    // just set. `SetRole` has also called `GetHealth`, so the refill is sure to be subscribed.
    OnRenew.Raise();
}

void Character::Revive() {
    // Has to come before `StartRoutine`, or it would stop the revival routine as well.
    StopAllRoutines();
    if (platform::CharacterController* controller = characterController.Get()) controller->SetEnabled(true);
    if (RagdollController* ragdoll = ragdollController.Get()) ragdoll->SetRagdollActive(false);
    StartRoutine(ReInitAfterRevive(platform::Ref<Character>(this)));
    // Raised at once, while the routine still waits for the next frame, so listeners see a
    // character that is not yet alive.
    OnRevive.Raise();
}

// Static, with a reference in place of `this`, because the character may be destroyed during the
// wait; the test after it ends the routine in that case.
platform::Routine Character::ReInitAfterRevive(platform::Ref<Character> self) {
    co_await platform::NextFrame();
    if (!self) co_return;
    Character& character = *self;
    if (platform::GameObject* body = character.aliveCharacter.Get()) body->SetActive(true);
    if (platform::Animator* animator = character.aliveAnimator.Get()) {
        animator->SetFloat(AtkSpeedAnimatorHashed(), PlayerStats().GetValue(Stats::Type::AtkSpeed) + 1.f);
    }
    const LevelManager* level = LevelManager::Instance();
    // The player returns in the role the level gave it, not in one it took on later. Without a
    // level it keeps its present role.
    const Role levelRole = level ? level->playerRole : character.role;
    // Also restores the permission to kill, which is why only dying and moving are switched on
    // below.
    character.SetRole(levelRole);
    if (SkinChanger* skin = character.skinChanger.Get()) {
        skin->ChangeWeapon(levelRole);
        skin->InitSkill();
    }
    character.SetPerspective(Perspective::FirstPerson);
    character.canDie = true;
    character.SetCanMove(true);
    character.isAlive = true;
    character.isAttacking = false;
    character.canTurnToZombie = true;
    character.SetBoolRun(false);
}

void Character::Victory() {
    if (platform::Animator* animator = aliveAnimator.Get()) {
        // Set before the trigger, so that the animator has the value when the transition starts.
        // The draw is 0 to 5, as the upper bound is excluded.
        animator->SetInteger(VictoryValue(), platform::Random().Range(0, TotalVictoryValue));
        animator->SetTrigger(Key(CharacterAction::Victory));
    }
    if (Weapon* weapon = CurrentWeapon()) weapon->CleanUp();
    SetPerspective(Perspective::ThirdPerson);
}

// Has to be paired with `EndReTransform`; until then the character can neither be killed nor act.
void Character::BeginReTransform() {
    SetCanMove(false);
    SetCanKill(false);
    canDie = false;
}

void Character::EndReTransform() {
    // The state before the freeze is not remembered: dying and moving are switched on whatever
    // they were.
    canDie = true;
    SetCanMove(true);
    CharacterWeaponManager* manager = WeaponManager();
    // The level's attack flag is not asked here, but `CanNotAttack` still tests it before a
    // computer character attacks.
    SetCanKill(manager && !manager->IsNull());
}

void Character::SetPerspective(Perspective perspective) {
    if (PerspectiveCamera* camera = perspectiveCamera.Get()) camera->SetPerspective(perspective);
    SkinChanger* skin = skinChanger.Get();
    if (perspective == Perspective::ThirdPerson && EnumUti::IsHuman(role) && skin) skin->Init(isPlayer);
    // Read after `Init`, so that a model changed there is the one put on the layer.
    WeaponUser* model = skin ? skin->Weapon() : nullptr;
    if (isPlayer && model) model->SetFPSLayer(true);
}

void Character::SetPosition(const platform::Vec3& position) {
    // A disabled agent is skipped; `SetCanMove(true)` later warps it to wherever the body is.
    if (platform::NavMeshAgent* agent = navigationAgent.Get(); agent && agent->IsEnabled()) agent->Warp(position);
    Node().SetPosition(position);
}

// Replaces the pet only when the id differs. With pet 2 present, id 2 keeps it, id 3 destroys it
// and makes another, and -1 just destroys it. Without a storage or a template for the id, the
// character ends up with no pet. An id past the end of the list throws in `at`.
void Character::InitPet(int id) {
    PetController* pet = petController.Get();
    if ((pet && pet->Id() != id) || (!pet && id != -1)) {
        if (pet) platform::Destroy(pet->Node());
        petController = nullptr;
        if (id != -1) {
            PrefabStorage* storage = PrefabStorage::Instance();
            if (storage) {
                const auto& petTemplate = storage->pets.at(size_t(id));
                if (petTemplate) {
                    PetController& made = petTemplate.Instantiate();
                    // The next call compares against this id to tell whether the pet can stay.
                    made.SetId(id);
                    petController = &made;
                }
            }
        }
    }
    // Runs for a kept pet as well as a new one, so calling again with the same id ties the pet to
    // its owner afresh and matches its visibility to the owner's.
    if (PetController* current = petController.Get()) {
        current->Init(*this);
        current->Node().SetActive(Node().IsActiveInHierarchy());
    }
}

void Character::InitPetForAI() {
    // Draws 60 to 99 pass, so 40 in 100 characters get a pet, of kind 0 to 5. On a lower draw a
    // pet already present is left as it is.
    if (platform::Random().Range(0, 100) >= kAIPetThreshold) InitPet(platform::Random().Range(0, kPetKinds));
}

void Character::SetSkin() {
    if (SkinChanger* skin = skinChanger.Get()) skin->Init(isPlayer);
}

int Character::GetAttackIndex() {
    // Gives 0, 1 or 2.
    return platform::Random().Range(0, TotalAttackStyle);
}

void Character::OnLevelEnd(LevelResult) {
    // A dead player has already been stopped by `Die`, and computer characters are left to run on.
    if (!isPlayer || !isAlive) return;
    SetBoolRun(false);
    platform::NavMeshAgent* agent = navigationAgent.Get();
    if (agent && agent->IsEnabled() && agent->IsOnNavMesh()) agent->Stop();
    SetCanKill(false);
}

// The first call finds the component and subscribes to its events; later calls only return it.
// Until that first call, running out of health does not reach `Die`, so it has to come before any
// damage; `SetRole` makes it.
Health& Character::GetHealth() {
    if (!health) {
        Health& found = Node().Require<Health>();
        health = &found;
        found.OnDie.Add(this, [this](platform::GameObject* killerObject) {
            Character* killer = killerObject ? killerObject->Get<Character>() : nullptr;
            if (killer) {
                // Goes through the killer so that `OnKill` is raised too. Damage from an object
                // that is not a character, or from none, goes straight to `Die` and raises only
                // `OnDie`.
                killer->Kill(*this);
            } else {
                Die(nullptr);
            }
        });
        const auto refill = [this] {
            // Healing by the full maximum fills the bar from any level, including 0.
            if (Health* own = health.Get()) own->Heal(own->MaxHealth);
        };
        OnRenew.Add(this, refill);
        OnRevive.Add(this, refill);
    }
    return *health;
}

}  // namespace game
