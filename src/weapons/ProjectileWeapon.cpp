/*
 * Aims and launches for the weapons that shoot a projectile. An update in which the holder can
 * attack clears the scan, casts up to five rays and starts an attack if they found a target;
 * `Launch` is there for the derived kinds to call when they shoot. `Draw` and `Launch` rely on
 * `data`, so `Init` throws when the role's data is of another kind.
 */
#include "weapons/ProjectileWeapon.h"

#include <stdexcept>
#include <string>

#include "characters/Character.h"
#include "characters/look/SkinChanger.h"
#include "core/level/LevelManager.h"
#include "platform/physics/Collider.h"
#include "platform/physics/Physics.h"
#include "platform/render/ParticleSystem.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Random.h"
#include "weapons/BowWeaponUser.h"
#include "weapons/BulletCollisionHandler.h"
#include "weapons/HitDamage.h"
#include "weapons/LevelCast.h"
#include "weapons/WeaponEffects.h"
#include "weapons/data/ZombieRangeData.h"

namespace game {

namespace {

// A projectile starts this far ahead of the view, this many times its template's size.
constexpr float kLaunchAhead = 2.f;
constexpr float kLaunchScale = 5.f;
// Its damage is the data's times a draw in this range.
constexpr float kLeastBlast = 0.8f;
constexpr float kMostBlast = 1.2f;
// The side and height offsets of the aim rays, world units.
constexpr float kRayOffset = 0.5f;

}  // namespace

ProjectileWeapon::ProjectileWeapon(Character& character)
    : Weapon(character), scan(character, RayScan::Targets::Humans) {
    Init();
}

void ProjectileWeapon::Init() {
    CleanUp();
    data = dynamic_cast<const ZombieRangeData*>(character->DataRole());
    if (!data) {
        throw std::invalid_argument(std::string(ToString(character->GetRole())) +
                                    " should have a ZombieRangeData. Wrong data is applied?");
    }
}

void ProjectileWeapon::Renew() {
    CleanUp();
    Init();
}

void ProjectileWeapon::CleanUp() {
    weapon_effects::ClearConeMesh(*character);
    weapon_effects::ResetHeldModel(*character);
}

bool ProjectileWeapon::CanAttack() {
    return !character->IsAttacking();
}

bool ProjectileWeapon::HasTargetInRange() {
    return scan.HasTarget();
}

bool ProjectileWeapon::IsInRange(const platform::Vec3& position, float size) {
    return RayScan::IsInRectangle(RayScan::ConeHolder(*character), character->ScaleRatio(), data ? data->Range() : 0.f,
                                  position, size);
}

AttackType ProjectileWeapon::ShouldAIAttack() {
    return RayScan::FirstInReach(*this, *character, [](const Character& c) { return c.GetRole() == Role::NextBot; });
}

void ProjectileWeapon::OnUpdate() {
    if (character->CanNotAttack()) return;
    Draw();
    if (HasTargetInRange()) character->Attack();
}

void ProjectileWeapon::Fire() {
    character->Attack();
}

void ProjectileWeapon::Draw() {
    scan.Clear();
    const platform::GameObject& view = RayScan::View(*character);
    const platform::Vec3 forward = view.Forward();
    platform::Vec3 origin = view.Position();
    // The view's height is replaced, not raised, so a computer holder of any size aims from world
    // height 3, and its down and up rays start at 2.5 and 3.5.
    if (!character->IsPlayer()) origin.y = kAimHeight;
    const platform::Vec3 right = kRayOffset * character->Node().Right();
    const platform::Vec3 up = kRayOffset * platform::kUp;
    for (const platform::Vec3& start : {origin, origin + right, origin - right, origin - up, origin + up}) {
        const auto hit = platform::Physics::Raycast(start, forward, data->Range(), character->FOVBlockLayer());
        // A miss moves on to the next start, while a hit ends the search even if `Handle` turns it
        // down.
        if (!hit || !hit->collider) continue;
        scan.Handle(*hit->collider, hit->point);
        return;
    }
}

BowWeaponUser& ProjectileWeapon::Model() const {
    const SkinChanger* skin = character->GetSkinChanger();
    auto* model = dynamic_cast<BowWeaponUser*>(skin ? skin->Weapon() : nullptr);
    // Covers a missing skin, a model of another kind and one without an arrow template, so
    // `Launch` can use the result with no tests of its own.
    if (!model || !model->arrow) throw std::logic_error("A projectile weapon's model must be a shooting model.");
    return *model;
}

BulletCollisionHandler& ProjectileWeapon::Launch(const platform::Vec3& target) {
    BowWeaponUser& model = Model();
    const platform::GameObject& view = RayScan::View(*character);
    // Outside a level the projectile is made without a parent.
    LevelManager* level = LevelManager::Instance();
    platform::GameObject& projectile = model.arrow.Instantiate(
        view.Position() + kLaunchAhead * view.Forward(), weapon_effects::kNoRotation, level ? &level->Node() : nullptr);
    projectile.SetLocalScale(platform::Vec3(kLaunchScale));
    projectile.LookAt(target);
    BulletCollisionHandler& handler = projectile.Require<BulletCollisionHandler>();
    const float upgrade = character->IsPlayer() ? DamageUpgrade() : 0.f;
    // The upgrade is added before the draw is applied, so it varies too: data of 20 with an
    // upgrade of 5 gives 20 to 30.
    handler.Damage = platform::Random().Range(kLeastBlast, kMostBlast) * (data->Damage() + upgrade);
    handler.emitter = &character->Node();
    if (auto* particles = projectile.GetInChildren<platform::ParticleSystem>()) particles->Play(true);
    model.PlayMuzzle();
    if (character->IsPlayer()) {
        // Scales the radius the new projectile came with, so the template's size still counts: 0.4
        // becomes 0.6.
        if (auto* trigger = handler.m_collider.Get()) trigger->SetRadius(trigger->Radius() * kPlayerTriggerScale);
    }
    return handler;
}

}  // namespace game
