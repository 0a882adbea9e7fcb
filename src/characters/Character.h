#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "characters/Role.h"
#include "characters/ZombieState.h"
#include "core/PlatformTypes.h"
#include "core/camera/PerspectiveCamera.h"
#include "core/level/LevelResult.h"
#include "platform/physics/CharacterController.h"
#include "platform/scene/Application.h"
#include "platform/scene/Component.h"
#include "platform/scene/Event.h"
#include "platform/scene/Layer.h"
#include "platform/scene/Routine.h"
#include "platform/scene/Template.h"

namespace game {

class CharacterFSM;
class CharacterWeaponManager;
class Collector;
class GameManager;
class Health;
class PetController;
class RagdollController;
class RoleData;
class SkinChanger;
class Weapon;

/// Every body in a level, the player's and the computer-driven ones. It does not update itself: the game states call
/// `DoRoleAction` on the characters that they run. `SetRole` rebuilds the weapon and the behaviour machine on every
/// role change, even to the same role.
class Character : public platform::Component, public platform::ControllerHitListener {
public:
    static constexpr int TotalAttackStyle = 3;
    static constexpr int TotalVictoryValue = 6;
    /// The player regains this fraction of its maximum health per game second.
    static constexpr float kPlayerHealPerSecond = 0.1f;

    /// A character took a role: the character, its new role.
    static platform::Event<Character&, Role>& OnRoleChanged() { return GetShared().onRoleChanged; }
    /// A character died: the victim, the killer or null.
    static platform::Event<Character&, Character*>& OnDie() { return GetShared().onDie; }
    /// A character killed another: the killer, the victim.
    static platform::Event<Character&, Character&>& OnKill() { return GetShared().onKill; }
    /// Hashes of the animator parameters "AtkSpeed" and "VictoryValue".
    static int32_t AtkSpeedAnimatorHashed();
    static int32_t VictoryValue();

    Character();
    ~Character() override;

    // Set on the template.
    platform::Ref<platform::Animator> aliveAnimator;
    platform::Ref<platform::GameObject> aliveCharacter;  ///< The living body, shown and hidden.
    platform::Ref<platform::CharacterController> characterController;
    platform::Ref<platform::NavMeshAgent> navigationAgent;  ///< Made on first use when the template has none.
    platform::Ref<RagdollController> ragdollController;
    platform::Ref<platform::GameObject> scaleObject;        ///< What scale effects tween.
    platform::Ref<platform::GameObject> protectionBarrier;  ///< The shield's visual.
    platform::Ref<platform::AudioSource> audioSource;       ///< The character's own source: attacks, death, effects.
    platform::Ref<SkinChanger> skinChanger;
    platform::Ref<PerspectiveCamera> perspectiveCamera;
    platform::GameObject* fovMeshFilter = nullptr;  ///< Holds the drawn view cone.
    std::shared_ptr<const platform::AnimatorController> firstPersonAnimatorController;
    std::shared_ptr<const platform::AnimatorController> thirdPersonAnimatorController;
    platform::Ref<platform::GameObject> overSpeedFX;
    platform::Template smokeMovementFX;     ///< The movement puff.
    platform::LayerMask fovBlockLayer = 0;  ///< Layers that block the weapons' view rays.
    std::vector<ClipPtr> attackSound;       ///< Entry 1 is a killer's attack sound.
    ClipPtr dieSound;
    ClipPtr stepSound;                                             ///< The player's footstep loop.
    int prefabIndex = 0;                                           ///< The body template this character was drawn from.
    platform::Ref<CharacterWeaponManager> characterWeaponManager;  ///< Found once the objects have started.

    /// Becomes `role`: role data, weapon, behaviour machine, speed, health and look.
    void SetRole(Role role);
    /// One frame: the behaviour machine, the player's healing, then `OnDoRole`. Living characters only.
    virtual void DoRoleAction();
    /// Marks the start of an attack.
    virtual void Attack();
    /// True while the character may not start an attack.
    virtual bool CanNotAttack();
    /// True when `victim` died.
    bool Kill(Character& victim);
    /// True when the character died.
    virtual bool Die(Character* killer);
    /// Back to a live plain `Human`.
    virtual void Renew(bool isResetCollector);
    /// Brings the dead player back.
    virtual void Revive();
    /// A victory animation at the end of a won level.
    void Victory();
    /// Freezes the character around a placement: no moving, killing or dying.
    void BeginReTransform();
    /// Dying and moving again; killing only for a character that holds a weapon.
    void EndReTransform();
    void SetPerspective(Perspective perspective);
    /// Warps the navigation agent, when there is one, and moves the body.
    void SetPosition(const platform::Vec3& position);
    /// -1: no pet.
    void InitPet(int id);
    void InitPetForAI();
    void SetSkin();
    void CalculateRoleSpeed();
    void ShakeFOV();
    virtual int GetAttackIndex();

    /// Raised at the end of each `DoRoleAction`.
    platform::Event<> OnDoRole;
    platform::Event<> OnRenew;
    platform::Event<> OnRevive;

    Role GetRole() const { return role; }
    ZombieState ZombieTransformState() const { return zombieTransformState; }
    void SetZombieTransformState(ZombieState state) { zombieTransformState = state; }
    platform::LayerMask FOVBlockLayer() const { return fovBlockLayer; }
    /// World units: the role's, scaled by `ScaleRatio`; 1 without role data.
    float HearingRadius() const;
    float RotationSpeed() const;
    float ScaleRatio() const { return scaleRatio; }
    void SetScaleRatio(float ratio) { scaleRatio = ratio; }
    bool ContainScaleUpValue() const { return containScaleUpValue; }
    void SetContainScaleUpValue(bool contains) { containScaleUpValue = contains; }
    /// The body's radius in world units, scaled by `ScaleRatio`.
    float Size() const;
    /// Always false; the game states skip outsiders.
    bool IsOutsider() const { return false; }
    bool IsAlive() const { return isAlive; }
    void SetIsAlive(bool alive) { isAlive = alive; }
    bool IsPlayer() const { return isPlayer; }
    /// Also the perspective and the animator controller: first person for the player.
    void SetIsPlayer(bool player);
    bool IsAttacking() const { return isAttacking; }
    void SetIsAttacking(bool attacking) { isAttacking = attacking; }
    /// World units per second: the role's speed plus the `Speed` resource, never below 0.
    float Speed() const;
    bool CanMoveWhileAttack() const { return canMoveWhileAttack; }
    void SetCanMoveWhileAttack(bool can) { canMoveWhileAttack = can; }
    bool CanMove() const { return canMove; }
    /// Stopping also stops the footstep loop.
    void SetCanMove(bool can);
    bool CanKill() const { return canKill; }
    /// Shakes the view cone and shows it exactly while killing is allowed.
    void SetCanKill(bool can);
    /// False while invisible, shielded or hidden; such a character is not chased.
    bool CanDie() const { return canDie; }
    void SetCanDie(bool can) { canDie = can; }
    bool CanTurnToZombie() const { return canTurnToZombie; }
    void SetCanTurnToZombie(bool can) { canTurnToZombie = can; }
    Collector& GetCollector() const { return *collector; }
    platform::CharacterController* GetCharacterController() const { return characterController.Get(); }
    /// Made on first use.
    platform::NavMeshAgent& NavigationAgent();
    PerspectiveCamera* GetPerspectiveCamera() const { return perspectiveCamera.Get(); }
    RoleData* DataRole() const { return dataRole.get(); }
    void SetDataRole(std::shared_ptr<RoleData> data) { dataRole = std::move(data); }
    SkinChanger* GetSkinChanger() const { return skinChanger.Get(); }
    const platform::Template& SmokeMovementFX() const { return smokeMovementFX; }
    platform::GameObject* AliveMovingPart() const { return aliveCharacter.Get(); }
    platform::Animator* AliveAnimator() const { return aliveAnimator.Get(); }
    platform::Animator* CharacterAnimator() const { return aliveAnimator.Get(); }
    platform::GameObject* ScaleObject() const { return scaleObject.Get(); }
    PetController* GetPetController() const { return petController.Get(); }
    RagdollController* GetRagdollController() const { return ragdollController.Get(); }
    /// Found on first use.
    Health& GetHealth();
    CharacterFSM* GetCharacterFSM() const { return characterFSM.get(); }
    CharacterWeaponManager* GetCharacterWeaponManager() const { return characterWeaponManager.Get(); }

protected:
    void Awake() override;
    void Start() override;
    void OnDestroy() override;

private:
    void OnEnable() override;
    void OnDisable() override;
    void OnControllerColliderHit(const platform::ControllerHit& hit) override;
    void OnLevelEnd(LevelResult result);
    /// Found on first use, since roles are set before the objects have started.
    CharacterWeaponManager* WeaponManager();
    Weapon* CurrentWeapon();
    void SetBoolRun(bool run);
    /// The revived player's re-initialisation, one frame after `Revive`.
    static platform::Routine ReInitAfterRevive(platform::Ref<Character> self);

    struct Shared {
        platform::Event<Character&, Role> onRoleChanged;
        platform::Event<Character&, Character*> onDie;
        platform::Event<Character&, Character&> onKill;
    };
    static Shared& GetShared() { return platform::AppState<Shared>(); }

    Role role = Role::Human;
    platform::Ref<PetController> petController;
    std::unique_ptr<Collector> collector;
    std::shared_ptr<RoleData> dataRole;
    platform::Ref<Health> health;
    std::unique_ptr<CharacterFSM> characterFSM;
    platform::Ref<GameManager> levelEndSource;  ///< Whose `OnLevelEnd` this listens to.
    float timeAttack = 0.f;                     ///< Game time at which the last attack started.
    float roleSpeed = 0.f;                      ///< World units per second.
    ZombieState zombieTransformState = ZombieState::Human;
    float scaleRatio = 1.f;
    bool containScaleUpValue = false;
    bool isAttacking = false;
    bool canMove = true;
    bool canKill = true;
    bool isPlayer = false;
    bool isAlive = true;
    bool canMoveWhileAttack = false;
    bool canDie = true;
    bool canTurnToZombie = false;
};

}  // namespace game
