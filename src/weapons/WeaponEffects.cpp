#include "weapons/WeaponEffects.h"

#include "characters/Character.h"
#include "characters/death/BloodController.h"
#include "characters/death/RagdollController.h"
#include "characters/look/SkinChanger.h"
#include "core/audio/SoundData.h"
#include "core/audio/SoundManager.h"
#include "core/level/LevelManager.h"
#include "core/services/PrefabStorage.h"
#include "core/services/SimplePool.h"
#include "platform/audio/Audio.h"
#include "platform/audio/AudioSource.h"
#include "platform/physics/Rigidbody.h"
#include "platform/scene/GameObject.h"
#include "weapons/PresetPositioner.h"
#include "weapons/Weapon.h"
#include "weapons/WeaponUser.h"

namespace game::weapon_effects {

void BreakProp(platform::GameObject& prop, Weapon* weapon) {
    const platform::Vec3 position = prop.Position();
    PrefabStorage* storage = PrefabStorage::Instance();
    if (storage && !storage->fxObjectsBreak.empty())
        SimplePool::Spawn(storage->FXObjectBreak(), position, kNoRotation, true);
    SoundManager* sound = SoundManager::Instance();
    if (sound && sound->soundData && sound->fxSound) {
        platform::Audio::PlayClipAtPoint(sound->soundData->ObjectBroken, position, sound->fxSound->Volume());
    }
    platform::Destroy(prop);
    LevelManager* level = LevelManager::Instance();
    if (weapon && level && level->RequestKeySpawn()) weapon->SpawnKey(position);
}

void SplashBlood(const platform::Vec3& position, const platform::Quat& rotation, platform::GameObject* parent,
                 float size) {
    PrefabStorage* storage = PrefabStorage::Instance();
    if (!storage || !storage->bloodController) return;
    BloodController& blood = SimplePool::Spawn(storage->bloodController, position, rotation, true);
    if (parent) blood.Node().SetParent(parent, true);
    if (size > 0.f) blood.Size = size;
    blood.SplashBlood();
}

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

}  // namespace game::weapon_effects
