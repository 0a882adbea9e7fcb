#include "weapons/Weapon.h"

#include "characters/Character.h"
#include "characters/look/SkinChanger.h"
#include "core/flow/GameManager.h"
#include "core/level/LevelManager.h"
#include "core/services/PrefabStorage.h"
#include "pickups/collect/Collectible.h"
#include "pickups/collect/CollectibleContainer.h"
#include "platform/navigation/NavMesh.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Random.h"
#include "platform/tween/Tweens.h"
#include "weapons/WeaponUser.h"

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

std::unique_ptr<Weapon> Weapon::GetWeapon(Character& character) {
    const Role role = character.GetRole();
    const auto value = int32_t(role);
    // The unarmed human and values past the roles hold nothing.
    if (role == Role::Human || value < 0 || value >= kRoleCount) return nullptr;
    return std::make_unique<Weapon>(character);
}

std::unique_ptr<Weapon> Weapon::GetWeapon(WeaponType weaponType, Character& character) {
    if (weaponType == WeaponType::None || weaponType == WeaponType::claymore) return nullptr;
    return std::make_unique<Weapon>(character);
}

void Weapon::OnAttackFrame() {
    SkinChanger* skin = character->GetSkinChanger();
    if (WeaponUser* model = skin ? skin->Weapon() : nullptr) model->OnAttackFrame();
}

void Weapon::OnUpdate() {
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

void Weapon::SpawnKey(const platform::Vec3& center) {
    const float distance = platform::Random().Range(kKeyMinDistance, kKeyMaxDistance);
    const platform::Vec2 direction = platform::Random().InsideUnitCircle();
    const platform::Vec3 candidate = center + distance * platform::Vec3(direction.x, 0.f, direction.y);
    platform::NavMeshHit hit;
    // The level's one granted request is spent even when nothing can land.
    if (!platform::NavMesh::SamplePosition(candidate, kKeyMeshReach, hit)) return;
    GameManager* root = GameManager::Instance();
    PrefabStorage* storage = PrefabStorage::Instance();
    if (!root || !storage || !storage->key) return;
    Collectible& key = root->CollectiblePool().GetCollectible(*storage->key);
    key.Node().SetActive(true);
    key.Node().SetPosition(center);
    platform::tween::Jump(key.Node(), hit.position, kKeyJumpHeight, kKeyJumps, kKeyJumpSeconds);
    key.Respawn();
    if (LevelManager* level = root->CurrentLevelManager()) level->Collectibles().push_back(&key);
}

}  // namespace game
