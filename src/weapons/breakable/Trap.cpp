/*
 * Runs a mine's explosion, from the blast effect and sound to the victim's death. Detonation can
 * be immediate or follow a timed wait, and both end in the same method. The blast takes its size
 * from the mine's scaled radius, and the kill is credited to the owner if there still is one.
 */
#include "weapons/breakable/Trap.h"

#include "characters/Character.h"
#include "core/audio/SoundManager.h"
#include "core/shared/SimplePool.h"
#include "core/shared/Yielders.h"
#include "platform/render/Outline.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Scene.h"

namespace game {

void Trap::SetOwner(Character* newOwner) {
    owner = newOwner;
    if (outline) outline->SetShown(newOwner && newOwner->IsPlayer());
}

// A radius of 2 on a mine scaled 1.5 along x gives 3; the blast then uses that one value on all
// three axes.
float Trap::Radius() const {
    return radius * Node().LocalScale().x;
}

void Trap::SetVisible(bool) {
    if (model) model->SetActive(true);
}

void Trap::Detonate(Character* victim) {
    // Read before the mine goes: the victim's handle and the owner are the mine's.
    const platform::Ref<Character> target(victim);
    const platform::Ref<Character> killer = owner;
    if (explosionFX) {
        const platform::Vec3 at = model ? model->Position() : Node().Position();
        platform::GameObject& blast = SimplePool::Spawn(explosionFX, at, platform::Quat(1.f, 0.f, 0.f, 0.f), true);
        blast.SetLocalScale(platform::Vec3(1.f) * Radius());
        // The blast goes with the level it went off in.
        if (platform::Scene* scene = Node().GetScene()) scene->MoveHere(blast);
    }
    if (SoundManager* sound = SoundManager::Instance()) {
        // Stopping first makes a second mine restart the sound instead of layering it over the one
        // still playing.
        sound->StopSound(SoundManager::Other::MineExplode);
        sound->PlayFxSound(SoundManager::Other::MineExplode);
    }
    SimplePool::Despawn(Node());
    // A missing victim ends things only here, after the blast, the sound and the removal have
    // happened.
    if (!target) return;
    if (killer) {
        killer->Kill(*target);
    } else {
        target->Die(nullptr);
    }
}

// The victim is held by handle across the wait: if it is destroyed meanwhile, the mine still goes
// off but kills nobody.
platform::Routine Trap::DelayedDetonate(platform::Ref<Character> victim, float seconds) {
    co_await Yielders::Get(seconds);
    Detonate(victim.Get());
}

}  // namespace game
