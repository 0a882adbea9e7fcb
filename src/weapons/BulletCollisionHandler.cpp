/*
 * Turns a trigger contact into a blast and flies a thrown projectile along its arc. A contact on
 * one of three layers calls Explode, which collects the colliders around the projectile and treats
 * each by its layer; bodies go on to Strike for damage, blood and the fall. The code keeps using
 * the projectile's object after calling Destroy on it, so it relies on the object lasting until
 * the current call is done.
 */
#include "weapons/BulletCollisionHandler.h"

#include <array>
#include <numbers>

#include "characters/Character.h"
#include "characters/Health.h"
#include "characters/death/RagdollController.h"
#include "core/Layers.h"
#include "core/level/EnumUti.h"
#include "core/shared/EventBroker.h"
#include "core/shared/SimplePool.h"
#include "platform/physics/Collider.h"
#include "platform/physics/Physics.h"
#include "platform/physics/Rigidbody.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Log.h"
#include "platform/scene/Random.h"
#include "platform/scene/Time.h"
#include "weapons/WeaponEffects.h"

namespace game {

namespace {

// A felled body's push along the projectile.
constexpr float kFellPush = 3.f;

}  // namespace

void BulletCollisionHandler::OnTriggerEnter(platform::Collider& other) {
    platform::GameObject& object = other.Node();
    // The projectile leaves from its firer, so touching the emitter's own object must not set it
    // off.
    if (&object == emitter.Get()) return;
    const int layer = object.Layer();
    if (layer == layers::kBreakableObject || layer == layers::kDefault || layer == layers::kPlayer) Explode();
}

void BulletCollisionHandler::Explode() {
    // A new buffer each blast: a blast may run again before the projectile is gone.
    std::array<platform::Collider*, kBlastColliders> found{};
    const size_t count = platform::Physics::OverlapSphere(Node().Position(), kBlastRadius, found);
    // Only the filled part of the buffer is taken, and as references: breaking a prop or striking
    // a body can remove a collider before its turn, and the loop then passes over it.
    std::vector<platform::Ref<platform::Collider>> hits(found.begin(), found.begin() + ptrdiff_t(count));
    for (const platform::Ref<platform::Collider>& hit : hits) {
        platform::Collider* collider = hit.Get();
        if (!collider) continue;
        platform::GameObject& object = collider->Node();
        switch (object.Layer()) {
            case layers::kBreakableObject: {
                // The key comes out as if a weapon had broken the prop, whether or not the emitter is still there.
                if (weapon_effects::BreakProp(object)) platform::Log::Info("Request key");
                SpawnHitFX();
                platform::Destroy(Node());
                break;
            }
            case layers::kDefault:
                SpawnHitFX();
                platform::Destroy(Node());
                break;
            case layers::kPlayer:
                SpawnHitFX();
                if (Character* victim = object.GetInParent<Character>()) Strike(*victim);
                break;
            default: break;
        }
    }
}

void BulletCollisionHandler::Strike(Character& victim) {
    // A body that is not human stops the projectile and takes no damage.
    if (!EnumUti::IsHuman(victim.GetRole())) {
        platform::Destroy(Node());
        return;
    }
    platform::GameObject* source = emitter.Get();
    // A Damage of 40 takes 40 from a computer human and 20 from the player. The damage lands even
    // when the emitter is gone; source is then null and no combat event goes out.
    victim.GetHealth().TakeDamage(victim.IsPlayer() ? Damage * kPlayerShare : Damage, source);
    Character* attacker = source ? source->Get<Character>() : nullptr;
    EventBroker* broker = EventBroker::Instance();
    if (broker && attacker) broker->EmitCombatEvent(*attacker, victim);
    weapon_effects::SplashBlood(Node().Position(), platform::LookRotation(-Node().Forward()), nullptr);
    weapon_effects::PlayHitSound(victim);
    platform::Rigidbody* bone = weapon_effects::FirstBone(victim);
    if (bone) Node().SetParent(&bone->Node(), true);
    platform::Destroy(Node());
    // Health is read after the damage, so only a body that is now dead goes limp and gets the
    // push.
    if (victim.GetHealth().CurrentHealth() > 0.f) return;
    if (RagdollController* ragdoll = victim.GetRagdollController()) ragdoll->SetRagdollActive(true);
    if (bone) bone->AddForce(platform::kUp + kFellPush * Node().Forward(), platform::ForceMode::Impulse);
}

void BulletCollisionHandler::SpawnHitFX() {
    if (hitFX) game::SimplePool::Spawn(hitFX, Node().Position(), weapon_effects::kNoRotation, true);
}

void BulletCollisionHandler::ThrowTo(const platform::Vec3& target) {
    StartRoutine(Arc(this, target));
}

// Static, with a reference in place of this: the component may be destroyed while the routine
// waits, so self is tested again after each frame. It is read untested up to the first wait and
// must be alive when the routine begins.
platform::Routine BulletCollisionHandler::Arc(platform::Ref<BulletCollisionHandler> self, platform::Vec3 target) {
    float elapsed = 0.f;
    const platform::Vec3 start = self->Node().Position();
    const platform::Quat startRotation = self->Node().Rotation();
    // Drawn one by one: the order of a call's arguments is not fixed, and the same seed must tumble the same way.
    platform::RandomGenerator& random = platform::Random();
    const float pitch = float(random.Range(-180, 180));
    const float yaw = float(random.Range(-180, 180));
    const float roll = float(random.Range(-90, 90));
    const platform::Quat endRotation = platform::Euler(pitch, yaw, roll);
    co_await platform::NextFrame();
    do {
        if (!self) co_return;
        elapsed += platform::Time::Delta();
        const float t = elapsed / kArcSeconds;
        const float lift = std::sin(elapsed * std::numbers::pi_v<float> / kArcSeconds) * kArcHeight;
        // The straight path is clamped at the target and the lift is half a sine wave on top. At
        // 0.375 of 0.75 seconds t is 0.5, so the projectile is halfway along and the full 3 units
        // up.
        self->Node().SetPosition(start + (target - start) * std::min(t, 1.f) + platform::kUp * lift);
        self->Node().SetRotation(glm::slerp(startRotation, endRotation, t));
        if (elapsed < kArcSeconds) co_await platform::NextFrame();
    } while (elapsed < kArcSeconds);
    co_await platform::WaitSeconds(kArcRestSeconds);
}

}  // namespace game
