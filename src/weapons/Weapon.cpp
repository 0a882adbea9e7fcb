/*
 * Creates the weapon for a character, gives the defaults that weapons override, and throws a key
 * out of a prop. By default there is never a target in range, so the base update starts no attack
 * until a subclass overrides HasTargetInRange. The two factories choose separately, one by role
 * and the other by weapon type.
 */
#include "weapons/Weapon.h"

#include "characters/Character.h"
#include "characters/look/SkinChanger.h"
#include "core/flow/GameManager.h"
#include "core/level/LevelManager.h"
#include "core/shared/PrefabStorage.h"
#include "pickups/collect/Collectible.h"
#include "pickups/collect/CollectibleContainer.h"
#include "platform/navigation/NavMesh.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Random.h"
#include "platform/tween/Tweens.h"
#include "weapons/BatWeapon.h"
#include "weapons/RaycastWeapon.h"
#include "weapons/SwordWeapon.h"
#include "weapons/ThrowWeapon.h"
#include "weapons/WeaponUser.h"
#include "weapons/ZombieRangeWeapon.h"
#include "weapons/ZombieWeapon.h"

namespace game {

namespace {

// Where a broken-out key lands: this many world units from the prop, then the nearest mesh point within reach.
constexpr float kKeyMinDistance = 2.f;
constexpr float kKeyMaxDistance = 4.f;
constexpr float kKeyMeshReach = 10.f;
// The key's jump to where it lands.
constexpr float kKeyJumpHeight = 3.f;
constexpr int kKeyJumps = 1;
constexpr float kKeyJumpSeconds = 0.5f;

}  // namespace

// Null is a normal answer here, for a plain human, so the caller has to expect it.
std::unique_ptr<Weapon> Weapon::GetWeapon(Character& character) {
    switch (character.GetRole()) {
        case Role::Human: return nullptr;
        case Role::Swordsman: return std::make_unique<SwordWeapon>(character);
        case Role::Batsman: return std::make_unique<BatWeapon>(character);
        case Role::Gunner:
        case Role::GunnerB:
        case Role::GunnerC:
        case Role::GunnerD:
        case Role::GunnerE:
        case Role::GunnerF:
        case Role::GunnerG: return std::make_unique<RaycastWeapon>(character);
        case Role::RangedZombie:
        case Role::RangedZombieB:
        case Role::RangedZombieC: return std::make_unique<ZombieRangeWeapon>(character);
        case Role::Thrower: return std::make_unique<ThrowWeapon>(character);
        case Role::NextBot:
        case Role::Green:
        case Role::Monster:
        case Role::ZombieA:
        case Role::ZombieB:
        case Role::ZombieC:
        case Role::ZombieD:
        case Role::ZombieE: return std::make_unique<ZombieWeapon>(character);
    }
    // Values past the roles hold nothing.
    return nullptr;
}

// The role is not consulted, yet it still matters: a RaycastWeapon throws on construction when the
// character's role data is not a gun's.
std::unique_ptr<Weapon> Weapon::GetWeapon(WeaponType weaponType, Character& character) {
    switch (weaponType) {
        case WeaponType::zombie:
        case WeaponType::zombieRange: return std::make_unique<ZombieWeapon>(character);
        case WeaponType::bat:
        case WeaponType::kiem_dai:
        case WeaponType::katana:
        case WeaponType::laze_sword:
        case WeaponType::kiem_ngulam:
        case WeaponType::kiemran: return std::make_unique<SwordWeapon>(character);
        case WeaponType::AK: return std::make_unique<RaycastWeapon>(character);
        case WeaponType::None:
        case WeaponType::claymore: break;
    }
    return nullptr;
}

// Overrides call this first so that the held model gets the frame; without a skin or a model it
// does nothing.
void Weapon::OnAttackFrame() {
    SkinChanger* skin = character->GetSkinChanger();
    if (WeaponUser* model = skin ? skin->Weapon() : nullptr) model->OnAttackFrame();
}

void Weapon::OnUpdate() {
    // The target check is virtual and is not reached while the character cannot attack.
    if (!character->CanNotAttack() && HasTargetInRange()) character->Attack();
}

bool Weapon::CanAttack() {
    return !character->IsAttacking();
}

bool Weapon::IsInRange(const platform::Vec3&, float) {
    return false;
}

bool Weapon::HasTargetInRange() {
    return false;
}

void Weapon::Renew() {}

void Weapon::CleanUp() {}

AttackType Weapon::ShouldAIAttack() {
    return AttackType::SHOULD_NOT_ATTACK;
}

// Picks a random spot around `center`, moves it onto the navigation mesh and lets a pooled key
// jump there. Any missing piece ends it without a key.
void Weapon::SpawnKey(const platform::Vec3& center) {
    const float distance = platform::Random().Range(kKeyMinDistance, kKeyMaxDistance);
    const platform::Vec2 direction = platform::Random().InsideUnitCircle();
    // The drawn point's own length scales the distance: 4 with (0.5, 0) lands 2 units along x. The
    // height stays that of `center`.
    const platform::Vec3 candidate = center + distance * platform::Vec3(direction.x, 0.f, direction.y);
    platform::NavMeshHit hit;
    // The level's one granted request is spent even when nothing can land.
    if (!platform::NavMesh::SamplePosition(candidate, kKeyMeshReach, hit)) return;
    GameManager* root = GameManager::Instance();
    PrefabStorage* storage = PrefabStorage::Instance();
    if (!root || !storage || !storage->key) return;
    Collectible& key = root->CollectiblePool().GetCollectible(*storage->key);
    key.Node().SetActive(true);
    // The key starts at the centre and only the jump takes it to the mesh point, so this has to
    // come before the tween.
    key.Node().SetPosition(center);
    platform::tween::Jump(key.Node(), hit.position, kKeyJumpHeight, kKeyJumps, kKeyJumpSeconds);
    key.Respawn();
    // Adds the key to the running level's collectibles; with no current level it still appears but
    // is not listed.
    if (LevelManager* level = root->CurrentLevelManager()) level->Collectibles().push_back(&key);
}

}  // namespace game
