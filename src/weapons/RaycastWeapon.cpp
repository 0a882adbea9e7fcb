/*
 * Runs a gun with a magazine. Each update clears the scan and casts one ray along the view; if
 * that finds a target, the character starts its attack and a bullet is spent. The hit itself comes
 * later, when the attack frame reads the scan as it was last left. Health is taken at once, while
 * blood, sound and the fall of the body wait until the projectile's tween arrives. Tween and
 * reload callbacks can outlive the gun, so they check `life` before touching it.
 */
#include "weapons/RaycastWeapon.h"

#include <cmath>
#include <stdexcept>
#include <string>

#include "characters/Character.h"
#include "characters/Health.h"
#include "characters/control/PlayerController.h"
#include "characters/look/SkinChanger.h"
#include "core/audio/SoundManager.h"
#include "core/camera/CameraController.h"
#include "core/flow/GameManager.h"
#include "core/input/InputManager.h"
#include "core/input/TouchButton.h"
#include "core/level/EnumUti.h"
#include "core/shared/EventBroker.h"
#include "core/shared/SimplePool.h"
#include "platform/physics/Collider.h"
#include "platform/physics/Physics.h"
#include "platform/physics/Rigidbody.h"
#include "platform/render/Camera.h"
#include "platform/render/TrailRenderer.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Random.h"
#include "platform/scene/Routine.h"
#include "platform/tween/Tween.h"
#include "platform/tween/Tweens.h"
#include "weapons/BowWeaponUser.h"
#include "weapons/HitDamage.h"
#include "weapons/LevelCast.h"
#include "weapons/WeaponEffects.h"
#include "weapons/data/GunData.h"

namespace game {

namespace {

// A shot deals the gun's damage times a draw in this range.
constexpr float kLeastShot = 0.5f;
constexpr float kMostShot = 1.5f;
// The player's kick: a draw around the inverse of the accuracy, this wide.
constexpr float kKickSpread = 0.15f;
// Projectile speeds, world units per second, and their lingering.
constexpr float kShotSpeed = 1000.f;
constexpr float kMissSeconds = 0.3f;
constexpr float kStuckSeconds = 3.f;
// A refill adds at most this many magazines' worth of bonus rounds.
constexpr int kBonusCap = 10;
// Units of a felled body's push along the shot.
constexpr float kFellPush = 3.f;

// Sets the count instead of adding to it, so rounds left in the magazine are not carried over.
// With a magazine of 30 and a bonus of 0.25, min(30, 10) * 0.25 = 2.5 rounds down to 2 and the gun
// holds 32; with a magazine of 6 the bonus is 1 and it holds 7.
platform::Routine Refill(platform::Ref<Character> host, std::weak_ptr<int> life, RaycastWeapon* gun, float bonus) {
    co_await platform::WaitSeconds(RaycastWeapon::kReloadSeconds);
    // Either may be gone after the wait. `gun` is a bare pointer, so it must not be used before
    // this check.
    if (!host || life.expired()) co_return;
    if (SoundManager* sound = SoundManager::Instance()) sound->PlayGunReloadSound();
    // Read after the wait, so a maximum changed during the reload already counts.
    const int max = gun->MaxBulletCount();
    gun->SetCurrentBulletCount(max + int(std::floor(bonus * float(std::min(max, kBonusCap)))));
}

void StartTrail(platform::GameObject& copy) {
    if (auto* trail = copy.GetInChildren<platform::TrailRenderer>()) {
        // A copy from the pool may still carry the trail of an earlier flight; clearing before
        // emitting keeps that from showing.
        trail->Clear();
        trail->SetEmitting(true);
    }
}

void StopTrail(platform::GameObject& copy) {
    if (auto* trail = copy.GetInChildren<platform::TrailRenderer>()) trail->SetEmitting(false);
}

}  // namespace

// Init throws when the role has no gun data, so a gun that finishes construction has a non-null
// `gunData`, which the firing code reads unchecked.
RaycastWeapon::RaycastWeapon(Character& character) : Weapon(character), scan(character, RayScan::Targets::OtherSide) {
    Init();
}

RaycastWeapon::RaycastWeapon(Character& character, bool) : RaycastWeapon(character) {}

RaycastWeapon::~RaycastWeapon() = default;

void RaycastWeapon::Init() {
    CleanUp();
    // The cast also gives null for null role data, so missing data and data of another kind end in
    // the same exception.
    gunData = dynamic_cast<const GunData*>(character->DataRole());
    if (!gunData) {
        throw std::invalid_argument(std::string(ToString(character->GetRole())) + " needs the role data of a gun.");
    }
    currentBulletCount = maxBulletCount = gunData->Magazine();
}

void RaycastWeapon::Renew() {
    CleanUp();
    Init();
}

void RaycastWeapon::CleanUp() {
    weapon_effects::ClearConeMesh(*character);
    if (character->IsPlayer()) weapon_effects::ResetHeldModel(*character);
}

bool RaycastWeapon::CanAttack() {
    return !character->IsAttacking();
}

bool RaycastWeapon::HasTargetInRange() {
    return scan.HasTarget();
}

// Tests a rectangle as wide as the body's scale ratio and as long as the gun's range. Being in
// range therefore does not mean being on the aim line that Draw casts.
bool RaycastWeapon::IsInRange(const platform::Vec3& position, float size) {
    return RayScan::IsInRectangle(RayScan::ConeHolder(*character), character->ScaleRatio(),
                                  gunData ? gunData->Range() : 0.f, position, size);
}

AttackType RaycastWeapon::ShouldAIAttack() {
    return RayScan::FirstInReach(*this, *character, [](const Character& c) { return !EnumUti::IsHuman(c.GetRole()); });
}

void RaycastWeapon::OnUpdate() {
    // Polled before the attack check, so the player can ask for a reload even while attacking is
    // barred.
    if (character->IsPlayer() && InputManager::GetReloadInputDown()) ReloadMagazine(0.f);
    if (character->CanNotAttack()) return;
    // Must run before the target check, which only reads what this scan has just stored.
    Draw();
    if (!HasTargetInRange()) return;
    Fire();
    // Tested after the bullet is spent: a shot that takes the count from 1 to 0 gives no kick.
    if (!character->IsPlayer() || currentBulletCount <= 0) return;
    // A draw from 0 to 1 shifts the kick by at most 0.075 either way: an accuracy of 4 gives 0.25,
    // so between 0.175 and 0.325. Camera and crosshair get the same value.
    const float kick = (platform::Random().Value() - 0.5f) * kKickSpread + 1.f / gunData->Accuracy();
    const GameManager* root = GameManager::Instance();
    if (CameraController* rig = root ? root->MainCamera() : nullptr) rig->Recoil(kick, false);
    if (PlayerController* panel = PlayerController::Instance()) panel->RecoilCrosshair(kick);
}

void RaycastWeapon::Fire() {
    if (currentBulletCount <= 0) return;
    character->Attack();
    // Spent when the attack starts, not on its hit frame.
    --currentBulletCount;
    if (currentBulletCount > 0) return;
    if (character->IsPlayer()) {
        PlayerController* panel = PlayerController::Instance();
        TouchButton* reload = panel ? panel->ReloadButton.Get() : nullptr;
        if (reload && reload->onClick) reload->onClick();
    }
    ReloadMagazine(0.f);
}

void RaycastWeapon::ReloadMagazine(float bonus) {
    // Each call starts a routine of its own on the character. `life` is passed as a weak pointer,
    // so a waiting refill does not keep it alive.
    character->StartRoutine(Refill(character, life, this, bonus));
}

const platform::GameObject& RaycastWeapon::View() const {
    return RayScan::View(*character);
}

// The ray stops at the first thing on the blocking layer, so whatever stands behind it is not
// scanned. With `keepsHitPoint` the ray feeds the scan but leaves the aim point of the last Draw
// alone.
void RaycastWeapon::HandleRay(const platform::Vec3& origin, const platform::Vec3& direction, bool keepsHitPoint) {
    const auto hit = platform::Physics::Raycast(origin, direction, gunData->Range(), character->FOVBlockLayer());
    if (!keepsHitPoint) hitPoint = hit ? hit->point : platform::Vec3(platform::kInfinity);
    if (hit && hit->collider) scan.Handle(*hit->collider, hit->point);
}

void RaycastWeapon::Draw() {
    scan.Clear();
    const platform::GameObject& view = View();
    HandleRay(view.Position(), view.Forward(), false);
}

// Replaces the result of the last Draw, as both fill the same scan; the seven rays then add up in
// it.
void RaycastWeapon::CheckFOV() {
    scan.Clear();
    const platform::GameObject& view = View();
    for (const float angle : kLookAroundAngles) {
        HandleRay(view.Position(), platform::AngleAxis(angle, platform::kUp) * view.Forward(), true);
    }
}

void RaycastWeapon::OnAttackFrame() {
    // The base passes the frame on to the held model before any hit is dealt.
    Weapon::OnAttackFrame();
    if (!scan.HasTarget()) {
        ShootEmpty();
        return;
    }
    // A copy: a kill may start a new scan.
    const std::vector<platform::Ref<Character>> victims = scan.Characters();
    for (const platform::Ref<Character>& entry : victims) {
        Character* victim = entry.Get();
        if (victim && !EnumUti::IsHuman(victim->GetRole()) && victim->CanDie()) Execute(*victim);
    }
    DestroyBreakableObjects();
}

BowWeaponUser& RaycastWeapon::Model() const {
    return weapon_effects::ShootingModel(*character);
}

// Takes the health now and leaves the visible result to the projectile. A gun of damage 20 deals
// between 10 and 30.
void RaycastWeapon::Execute(Character& victim) {
    const float drawn = platform::Random().Range(kLeastShot, kMostShot) * gunData->Damage();
    victim.GetHealth().TakeDamage(HitDamage(drawn, *character, victim, 1.f), &character->Node());
    if (EventBroker* broker = EventBroker::Instance()) broker->EmitCombatEvent(*character, victim);
    BowWeaponUser& model = Model();
    model.PlayMuzzle();
    platform::GameObject& copy =
        SimplePool::Spawn(model.arrow, model.ArrowPoint().Position(), weapon_effects::kNoRotation, true);
    StartTrail(copy);
    platform::Ref<platform::Rigidbody> bone = weapon_effects::FirstBone(victim);
    // Copied because the next Draw overwrites `hitPoint` while the projectile is still flying.
    const platform::Vec3 target = hitPoint;
    platform::Ref<platform::GameObject> shot = &copy;
    platform::Ref<Character> holder = character;
    platform::Ref<Character> struck = &victim;
    std::weak_ptr<int> gun = life;
    // The time depends on the distance: 50 units take 0.05 seconds. `this` is used in the callback
    // only once `gun` is known to be alive.
    platform::tween::MoveAtSpeed(copy, target, kShotSpeed).OnComplete([=, this] {
        platform::GameObject* projectile = shot.Get();
        if (!projectile) return;
        Character* body = struck.Get();
        StopTrail(*projectile);
        // What is gone by the arrival is passed over; the projectile still goes back.
        if (!body) {
            SimplePool::Despawn(*projectile);
            return;
        }
        // The height is dropped so that the blood is turned level, back towards the shooter.
        const platform::Vec3 back = -projectile->Forward();
        weapon_effects::SplashBlood(target, platform::LookRotation(platform::Vec3(back.x, 0.f, back.z)), &body->Node());
        weapon_effects::PlayHitSound(*body);
        projectile->SetPosition(target);
        if (platform::Rigidbody* b = bone.Get()) projectile->SetParent(&b->Node(), true);
        // Set after the parenting, so the scale of 1 is relative to the bone when there is one.
        projectile->SetLocalScale(platform::Vec3(1.f));
        // Scheduled before the health check below, so the projectile also leaves a body that
        // survives. It captures only the projectile and does not need the gun.
        platform::tween::DelayedCall(*projectile, kStuckSeconds, [shot] {
            if (platform::GameObject* stuck = shot.Get()) SimplePool::Despawn(*stuck);
        }).SetRealTime();
        if (body->GetHealth().CurrentHealth() > 0.f) return;
        // The scan belongs to the gun and is skipped when that is gone; the body is felled either
        // way.
        if (!gun.expired()) scan.AddTargeted(*body);
        weapon_effects::FellByShot(holder.Get(), *body, bone.Get(), platform::kUp + kFellPush * projectile->Forward());
    });
}

void RaycastWeapon::ShootEmpty() {
    BowWeaponUser& model = Model();
    const platform::GameObject& muzzle = model.ArrowPoint();
    platform::GameObject& copy = SimplePool::Spawn(model.arrow, muzzle.Position(), muzzle.Rotation(), true);
    model.PlayMuzzle();
    StartTrail(copy);
    const platform::GameObject& view = View();
    // The end lies on the view line, not straight ahead of the muzzle, so the miss flies towards
    // the point aimed at.
    const platform::Vec3 end = view.Position() + view.Forward() * gunData->Range();
    platform::Ref<platform::GameObject> shot = &copy;
    platform::tween::Move(copy, end, kMissSeconds).OnComplete([shot] {
        if (platform::GameObject* projectile = shot.Get()) StopTrail(*projectile);
    });
    // Starts together with the move and lasts as long, so the projectile shrinks while it flies.
    weapon_effects::ShrinkIntoPool(copy, kMissSeconds);
}

void RaycastWeapon::DestroyBreakableObjects() {
    if (scan.BreakableObjects().empty()) return;
    weapon_effects::ShootProps(Model(), scan.BreakableObjects());
}

}  // namespace game
