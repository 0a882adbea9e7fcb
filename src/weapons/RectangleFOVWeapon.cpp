/*
 * Scans a rectangle with a rounded end ahead of the holder and strikes the `NextBot` bodies found
 * there. The update starts an attack from the pointer alone, without asking for a target, then
 * refreshes the scan; the attack frame later reads that scan and either strikes or sends a miss.
 * Health is taken at once, while blood, sound and the fall of the body wait for the projectile to
 * arrive. Callbacks hold references and check `life` before they touch the weapon's scan.
 */
#include "weapons/RectangleFOVWeapon.h"

#include <cmath>
#include <stdexcept>
#include <string>
#include <vector>

#include <fmt/format.h>

#include "characters/Character.h"
#include "characters/Health.h"
#include "core/shared/EventBroker.h"
#include "core/shared/SimplePool.h"
#include "platform/input/Input.h"
#include "platform/physics/Collider.h"
#include "platform/physics/Physics.h"
#include "platform/physics/Rigidbody.h"
#include "platform/render/Mesh.h"
#include "platform/render/MeshRenderer.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Log.h"
#include "platform/tween/Tween.h"
#include "platform/tween/Tweens.h"
#include "weapons/BowWeaponUser.h"
#include "weapons/LevelCast.h"
#include "weapons/WeaponEffects.h"
#include "weapons/data/RectangleFOVData.h"

namespace game {

namespace {

/// Rays of the fan over the field and its half-circle cap.
constexpr int kFanRays = 7;
/// Degrees between two fan rays' ends on the cap, from 180 down.
constexpr float kFanStep = 180.f / 7.f;
/// The player's field reaches this much further, world units.
constexpr float kPlayerExtraLength = 2.f;
/// A strike flies at this speed, world units per second, to this far past the struck bone's nearest point.
constexpr float kStrikeSpeed = 100.f;
constexpr float kStrikeOvershoot = 0.5f;
/// A miss flies for this long, and a spent projectile shrinks for this long, seconds.
constexpr float kMissSeconds = 0.3f;
constexpr float kShrinkSeconds = 0.3f;
/// A projectile stays in what it struck this long before shrinking, seconds.
constexpr float kStuckSeconds = 3.f;
/// The push of a felled body, units along up and along the projectile's flight.
constexpr float kFellLift = 100.f;
constexpr float kFellPush = 300.f;

}  // namespace

// Init throws on unsuitable data, so a finished weapon has the non-null `dataRole` that Size reads
// unchecked.
RectangleFOVWeapon::RectangleFOVWeapon(Character& character)
    : Weapon(character), mesh(std::make_shared<platform::Mesh>()), scan(character, RayScan::Targets::NextBotSides) {
    Init();
}

RectangleFOVWeapon::RectangleFOVWeapon(Character& character, bool) : RectangleFOVWeapon(character) {}

RectangleFOVWeapon::~RectangleFOVWeapon() = default;

void RectangleFOVWeapon::Init() {
    CleanUp();
    // Null role data also casts to null and ends in the exception below.
    dataRole = dynamic_cast<const RectangleFOVData*>(character->DataRole());
    if (!dataRole) {
        throw std::invalid_argument(
            fmt::format("{} should have a RectangleFOVData. Wrong data is applied?", ToString(character->GetRole())));
    }
}

void RectangleFOVWeapon::Renew() {
    CleanUp();
    Init();
}

void RectangleFOVWeapon::CleanUp() {
    weapon_effects::ClearConeMesh(*character);
}

// The data holds the size at body scale 1, where `stretch` is 0. At scale 2 a width of 4 with a
// range scale of 0.5 becomes 4 + 4 * 0.5 * 1 = 6. The player's extra length is added after the
// stretch, so it is 2 at every scale.
platform::Vec2 RectangleFOVWeapon::Size() const {
    const platform::Vec2 s = dataRole->Size();
    const platform::Vec2 a = dataRole->attackRectRangeScale;
    const float stretch = character->ScaleRatio() - 1.f;
    return {s.x + s.x * a.x * stretch, s.y + s.y * a.y * stretch + (character->IsPlayer() ? kPlayerExtraLength : 0.f)};
}

void RectangleFOVWeapon::OnUpdate() {
    // Returning here also skips Draw, so the scan keeps its earlier result while attacking is
    // barred.
    if (character->CanNotAttack()) return;
    if (platform::Input::IsPointerHeld()) character->Attack();
    Draw();
}

bool RectangleFOVWeapon::CanAttack() {
    return !character->IsAttacking();
}

bool RectangleFOVWeapon::HasTargetInRange() {
    return scan.HasTarget();
}

// Uses the same Size as Draw, so a change there moves both. Only the rectangle's width and length
// are passed, not the half circle that the fan rays reach into.
bool RectangleFOVWeapon::IsInRange(const platform::Vec3& position, float size) {
    const platform::Vec2 field = Size();
    return RayScan::IsInRectangle(RayScan::ConeHolder(*character), field.x, field.y, position, size);
}

AttackType RectangleFOVWeapon::ShouldAIAttack() {
    return RayScan::FirstInReach(*this, *character, [](const Character& c) { return c.GetRole() == Role::NextBot; });
}

// Rays start evenly along the near edge and the fan ends on the cap. For a width of 7 and a length
// of 10 the edge ray runs from (-3.5, 0, 0) to (-3.5, 0, 10). Fan ray 1 starts at x = -2.5 and
// ends at that same far corner (180 degrees); fan ray 7 starts at x = 3.5 and ends near (3.15, 0,
// 11.52) (about 25.7 degrees).
void RectangleFOVWeapon::Draw() {
    scan.Clear();
    const platform::Vec2 field = Size();
    const float w = field.x;
    const float l = field.y;
    vertices[0] = platform::Vec3(-w / 2.f, 0.f, 0.f);
    // Holds the hit point when something blocks the edge, so the stored edge can be shorter than
    // the field.
    vertices[1] = CastRay(vertices[0], platform::Vec3(-w / 2.f, 0.f, l));
    for (int k = 1; k <= kFanRays; ++k) {
        const float angle = glm::radians(180.f - float(k - 1) * kFanStep);
        // Cast for what it adds to the scan; the returned point is not stored.
        CastRay(platform::Vec3(-w / 2.f + float(k) * w / float(kFanRays), 0.f, 0.f),
                platform::Vec3(w / 2.f * std::cos(angle), 0.f, l + w / 2.f * std::sin(angle)));
    }
    if (platform::GameObject* holder = character->fovMeshFilter) {
        if (auto* renderer = holder->Get<platform::MeshRenderer>()) renderer->SetMesh(mesh);
    }
}

// The field is laid out in the holder's frame but physics works in world space, so both ends are
// converted first. Measuring the length after that lets the holder's own scale count: 10 local
// units under a scale of 2 make a ray of 20.
platform::Vec3 RectangleFOVWeapon::CastRay(const platform::Vec3& start, const platform::Vec3& end) {
    const platform::GameObject& holder = RayScan::ConeHolder(*character);
    const platform::Vec3 from = holder.TransformPoint(start);
    const platform::Vec3 to = holder.TransformPoint(end);
    const float length = platform::Distance(from, to);
    const auto hit = platform::Physics::Raycast(from, to - from, length, character->FOVBlockLayer());
    // A hit without a collider counts as a miss, since the scan needs the collider to tell what
    // was struck.
    if (!hit || !hit->collider) return end;
    scan.Handle(*hit->collider, hit->point);
    return holder.InverseTransformPoint(hit->point);
}

void RectangleFOVWeapon::OnAttackFrame() {
    Weapon::OnAttackFrame();
    if (!scan.HasTarget()) {
        ShootEmpty();
        return;
    }
    // A copy: a kill may start a new scan.
    const std::vector<platform::Ref<Character>> victims = scan.Characters();
    for (const platform::Ref<Character>& entry : victims) {
        Character* victim = entry.Get();
        // A scanned body may be gone or unable to die by the hit frame. Skipped bodies get no
        // projectile, but the props are still handled after the loop.
        if (!victim || victim->GetRole() != Role::NextBot || !victim->CanDie()) continue;
        victim->GetHealth().TakeDamage(kDamage, &character->Node());
        if (EventBroker* broker = EventBroker::Instance()) broker->EmitCombatEvent(*character, *victim);
        Execute(*victim);
    }
    DestroyBreakableObjects();
}

// Only shows the strike, as the caller has already taken the health. The projectile aims at the
// first bone's collider, or at the body's own position when there is no bone or no collider.
void RectangleFOVWeapon::Execute(Character& victim) {
    BowWeaponUser& model = weapon_effects::ShootingModel(*character);
    const platform::GameObject& muzzle = model.ArrowPoint();
    platform::GameObject& copy = SimplePool::Spawn(model.arrow, muzzle.Position(), muzzle.Rotation(), true);
    // Undoes any scale left on a pooled copy, since spent projectiles go back by shrinking.
    copy.SetLocalScale(platform::Vec3(1.f));
    platform::Ref<platform::Rigidbody> bone = weapon_effects::FirstBone(victim);
    platform::Vec3 nearest = victim.Node().Position();
    if (bone) {
        if (const auto* collider = bone->Node().Get<platform::Collider>()) {
            // The nearest point of the bounding box, not of the collider's exact shape.
            nearest = collider->WorldBounds().ClosestPoint(copy.Position());
        }
    }
    const platform::Vec3 flight = nearest - copy.Position();
    const float length = platform::Length(flight);
    // A muzzle already at the nearest point gives a length of 0; dividing by it would give an
    // invalid target, so there is no overshoot then. Otherwise a point 10 units away gives a
    // flight of 10.5, or 0.105 seconds.
    const platform::Vec3 target = nearest + (length > 0.f ? flight / length : platform::Vec3(0.f)) * kStrikeOvershoot;
    platform::Ref<platform::GameObject> shot = &copy;
    platform::Ref<Character> holder = character;
    platform::Ref<Character> struck = &victim;
    platform::Ref<BowWeaponUser> shooter = &model;
    std::weak_ptr<int> weapon = life;
    platform::tween::MoveAtSpeed(copy, target, kStrikeSpeed).OnComplete([=, this] {
        platform::GameObject* projectile = shot.Get();
        if (!projectile) return;
        Character* body = struck.Get();
        // Played on arrival and before the body is checked, so it also plays when the victim is
        // gone.
        if (BowWeaponUser* bow = shooter.Get()) bow->PlayMuzzle();
        // What is gone by the arrival is passed over; the projectile still goes back.
        if (!body) {
            SimplePool::Despawn(*projectile);
            return;
        }
        // The bone can vanish during the flight; the body's node then takes its place for the
        // blood and the parenting.
        platform::GameObject& boneNode = bone ? bone->Node() : body->Node();
        weapon_effects::SplashBlood(boneNode.Position(), platform::LookRotation(-projectile->Forward()), &boneNode);
        weapon_effects::PlayHitSound(*body);
        projectile->SetParent(&boneNode, true);
        // Set up before the health check, so a projectile stuck in a surviving body is returned
        // too.
        platform::tween::DelayedCall(*projectile, kStuckSeconds, [shot] {
            if (platform::GameObject* stuck = shot.Get()) weapon_effects::ShrinkIntoPool(*stuck, kShrinkSeconds);
        });
        if (body->GetHealth().CurrentHealth() > 0.f) return;
        platform::Log::Info("Kill");
        // The scan is a member of the weapon, so it may be reached only while `life` exists;
        // felling the body does not depend on it.
        if (!weapon.expired()) scan.AddTargeted(*body);
        weapon_effects::FellByShot(holder.Get(), *body, bone.Get(),
                                   kFellLift * platform::kUp + kFellPush * projectile->Forward());
    });
}

void RectangleFOVWeapon::ShootEmpty() {
    BowWeaponUser& model = weapon_effects::ShootingModel(*character);
    const platform::GameObject& muzzle = model.ArrowPoint();
    platform::GameObject& copy = SimplePool::Spawn(model.arrow, muzzle.Position(), muzzle.Rotation(), true);
    copy.SetLocalScale(platform::Vec3(1.f));
    const platform::GameObject& body = character->Node();
    // Measured from the body along its facing, not from the muzzle. The flight time is fixed, so a
    // longer field makes a faster miss.
    const platform::Vec3 end = body.Position() + body.Forward() * Size().y;
    platform::Ref<BowWeaponUser> shooter = &model;
    platform::tween::Move(copy, end, kMissSeconds).OnComplete([shooter] {
        if (BowWeaponUser* bow = shooter.Get()) bow->PlayMuzzle();
    });
    // Runs alongside the move for the same 0.3 seconds, so the projectile is gone as it reaches
    // the end.
    weapon_effects::ShrinkIntoPool(copy, kShrinkSeconds);
}

void RectangleFOVWeapon::DestroyBreakableObjects() {
    // With no props, the shooting model is not looked up.
    if (scan.BreakableObjects().empty()) return;
    weapon_effects::ShootProps(weapon_effects::ShootingModel(*character), scan.BreakableObjects());
}

}  // namespace game
