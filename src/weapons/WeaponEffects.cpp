/*
 * Carries out what weapon hits share: broken props, blood, hit sounds, ragdoll pushes and
 * projectile flights. The functions keep no state of their own. Singletons are looked up on each
 * call, and a missing one drops its part of the effect while the rest goes on. Work that ends
 * later runs in tween callbacks, which hold `Ref`s and look their objects up again, since a model,
 * prop or projectile can be gone by then.
 */
#include "weapons/WeaponEffects.h"

#include <stdexcept>

#include "characters/Character.h"
#include "characters/death/BloodController.h"
#include "characters/death/RagdollController.h"
#include "characters/look/SkinChanger.h"
#include "core/audio/SoundData.h"
#include "core/audio/SoundManager.h"
#include "core/level/LevelManager.h"
#include "core/shared/PrefabStorage.h"
#include "core/shared/SimplePool.h"
#include "platform/audio/Audio.h"
#include "platform/audio/AudioSource.h"
#include "platform/physics/Rigidbody.h"
#include "platform/render/MeshRenderer.h"
#include "platform/scene/GameObject.h"
#include "platform/tween/Tween.h"
#include "platform/tween/Tweens.h"
#include "weapons/BowWeaponUser.h"
#include "weapons/PresetPositioner.h"
#include "weapons/Weapon.h"
#include "weapons/WeaponUser.h"

namespace game::weapon_effects {

bool BreakProp(platform::GameObject& prop) {
    const platform::Vec3 position = prop.Position();
    PrefabStorage* storage = PrefabStorage::Instance();
    if (storage && !storage->fxObjectsBreak.empty())
        SimplePool::Spawn(storage->FXObjectBreak(), position, kNoRotation, true);
    SoundManager* sound = SoundManager::Instance();
    // The clip plays at a world point rather than on a source of the prop, because the prop is
    // destroyed a few lines below.
    if (sound && sound->soundData && sound->fxSound) {
        platform::Audio::PlayClipAtPoint(sound->soundData->ObjectBroken, position, sound->fxSound->Volume());
    }
    LevelManager* level = LevelManager::Instance();
    // Without a level manager the request counts as refused: no key drops and the caller gets
    // false.
    const bool keyGranted = level && level->RequestKeySpawn();
    if (keyGranted) Weapon::SpawnKey(position);
    platform::Destroy(prop);
    return keyGranted;
}

void SplashBlood(const platform::Vec3& position, const platform::Quat& rotation, platform::GameObject* parent,
                 float size) {
    PrefabStorage* storage = PrefabStorage::Instance();
    if (!storage || !storage->bloodController) return;
    BloodController& blood = SimplePool::Spawn(storage->bloodController, position, rotation, true);
    if (parent) blood.Node().SetParent(parent, true);
    // The default of 0 leaves `Size` untouched.
    if (size > 0.f) blood.Size = size;
    blood.SplashBlood();
}

void ClearConeMesh(const Character& holder) {
    if (platform::GameObject* cone = holder.fovMeshFilter) {
        if (auto* renderer = cone->Get<platform::MeshRenderer>()) renderer->SetMesh(nullptr);
    }
}

// The emptiness test must come before `front()`, which is undefined on an empty vector. The bone's
// own `Ref` can be empty too, so callers have to test the result.
platform::Rigidbody* FirstBone(const Character& victim) {
    const RagdollController* ragdoll = victim.GetRagdollController();
    if (!ragdoll || ragdoll->RagdollRigidbodies().empty()) return nullptr;
    return ragdoll->RagdollRigidbodies().front().Get();
}

void ResetHeldModel(const Character& holder) {
    const SkinChanger* skin = holder.GetSkinChanger();
    const WeaponUser* model = skin ? skin->Weapon() : nullptr;
    if (auto* positioner = model ? model->Node().Get<PresetPositioner>() : nullptr) positioner->Reset();
}

void PlayHitSound(Character& victim) {
    SoundManager* sound = SoundManager::Instance();
    if (sound && victim.audioSource) sound->PlayWeaponSound(victim.GetRole(), true, *victim.audioSource);
}

// A `dynamic_cast` of null gives null, so a missing skin, an empty hand and a model of another
// kind all end in the same throw as a missing projectile. Callers can spawn `arrow` without
// testing it.
BowWeaponUser& ShootingModel(const Character& holder) {
    const SkinChanger* skin = holder.GetSkinChanger();
    auto* model = dynamic_cast<BowWeaponUser*>(skin ? skin->Weapon() : nullptr);
    if (!model || !model->arrow)
        throw std::logic_error("A ray weapon's model must be a shooting model with a projectile.");
    return *model;
}

// The push comes last, after the ragdoll is switched on, since a body that is still kinematic
// takes no impulse. With the killer gone, the ragdoll and the push still happen.
void FellByShot(Character* killer, Character& victim, platform::Rigidbody* bone, const platform::Vec3& push) {
    if (killer) killer->Kill(victim);
    if (RagdollController* ragdoll = victim.GetRagdollController()) ragdoll->SetRagdollActive(true);
    if (bone) bone->AddForce(push, platform::ForceMode::Impulse);
}

// `copy` must come from `SimplePool`, because that is where the callback returns it. It is looked
// up again there in case it was destroyed while shrinking.
void ShrinkIntoPool(platform::GameObject& copy, float seconds) {
    platform::Ref<platform::GameObject> shot = &copy;
    platform::tween::Scale(copy, 0.f, seconds).SetEase(platform::Ease::OutQuad).OnComplete([shot] {
        if (platform::GameObject* projectile = shot.Get()) SimplePool::Despawn(*projectile);
    });
}

void ShootProps(BowWeaponUser& model,
                const std::vector<std::pair<platform::Ref<platform::GameObject>, platform::Vec3>>& props) {
    constexpr float kPropShotSpeed = 200.f;  // World units per second.
    const platform::GameObject& muzzle = model.ArrowPoint();
    platform::Ref<BowWeaponUser> shooter = &model;
    for (const auto& [prop, point] : props) {
        platform::GameObject& copy = SimplePool::Spawn(model.arrow, muzzle.Position(), muzzle.Rotation(), true);
        platform::Ref<platform::GameObject> shot = &copy;
        // The callback needs a `Ref` of its own: `prop` refers into the caller's vector, which may
        // no longer exist when the shot lands.
        platform::Ref<platform::GameObject> target = prop;
        // Each prop breaks on its own arrival, not at the attack frame: one 50 units away breaks
        // after 50 / 200 = 0.25 seconds.
        platform::tween::MoveAtSpeed(copy, point, kPropShotSpeed).OnComplete([=] {
            if (BowWeaponUser* bow = shooter.Get()) bow->PlayMuzzle();
            // A prop broken by another since the scan is passed over.
            if (platform::GameObject* object = target.Get()) BreakProp(*object);
            if (platform::GameObject* projectile = shot.Get()) SimplePool::Despawn(*projectile);
        });
    }
}

}  // namespace game::weapon_effects
