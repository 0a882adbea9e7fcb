/*
 * Moves show objects and lets the player's presence set off fires, chests and mines. The fire and
 * chest parts look the player up through LevelManager each frame, while the mine waits for a
 * trigger entry. They skip their turn while a reference or a living player is missing, and leave
 * the actual effect to Fire, BreakableObject or Trap.
 */
#include "content/weapons/HazardParts.h"

#include <cmath>

#include "characters/Character.h"
#include "core/Layers.h"
#include "core/level/LevelManager.h"
#include "platform/physics/Collider.h"
#include "platform/render/ParticleSystem.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Time.h"
#include "weapons/breakable/BreakableObject.h"
#include "weapons/breakable/Fire.h"
#include "weapons/breakable/Trap.h"

namespace content {

void ShowcaseSpin::Start() {
    // The bob is added to this stored position, not to the current one, so offsets cannot pile up
    // and make the object drift.
    rest = Node().LocalPosition();
}

void ShowcaseSpin::Update() {
    const float now = platform::Time::Now();
    Node().SetLocalRotation(Euler(0.f, std::fmod(now * degreesPerSecond, 360.f), 0.f));
    // One full sine per bobSeconds, which must not be zero: at 1.6 s, a clock of 0.4 s gives a
    // quarter turn and the full height.
    const float phase = now / bobSeconds * 2.f * glm::pi<float>();
    Node().SetLocalPosition(rest + Vec3(0.f, bobHeight * std::sin(phase), 0.f));
}

void PooledEffect::OnEnable() {
    if (auto* particles = Node().Get<ParticleSystem>()) particles->Play();
}

void FireKeeper::Start() {
    // The spot rolls from its first try on; until then it would stay dark.
    if (Fire* spot = fire.Get()) spot->TryBurstIntoFlames();
    isLit = true;
}

void FireKeeper::Update() {
    Fire* spot = fire.Get();
    const LevelManager* level = LevelManager::Instance();
    if (!spot || !isLit || !level) return;
    const Character* player = level->Player();
    const bool isNear =
        player && player->IsAlive() && platform::Distance(player->Node().Position(), spot->Node().Position()) <= reach;
    // The setter is called just when the wanted state differs from the present one. A dead or
    // missing player counts as away.
    if (isNear != spot->IsBeingExtinguished()) spot->SetIsBeingExtinguished(isNear);
}

void BumpToBreak::Update() {
    BreakableObject* target = prop.Get();
    const LevelManager* level = LevelManager::Instance();
    const Character* player = level ? level->Player() : nullptr;
    if (!target || !target->IsIntact() || !player || !player->IsAlive() || !target->boxCollider) return;
    const Vec3 at = player->Node().Position();
    // Measured to the nearest point of the box with heights dropped, so a wide prop reacts at the
    // same gap on its long and short sides.
    const Vec3 edge = target->boxCollider->WorldBounds().ClosestPoint(at);
    if (platform::Distance(Vec3(at.x, 0.f, at.z), Vec3(edge.x, 0.f, edge.z)) <= reach) target->Break(at);
}

void MineFuse::OnTriggerEnter(Collider& other) {
    GameObject& root = other.Node().Root();
    if (isLit || root.tag != tags::kPlayer) return;
    Character* victim = root.Get<Character>();
    Trap* mine = trap.Get();
    if (!victim || !victim->IsAlive() || !mine) return;
    // Set before the routine starts and not cleared again, so a second body entering cannot start
    // another countdown.
    isLit = true;
    mine->StartRoutine(mine->DelayedDetonate(victim, fuseSeconds));
}

}  // namespace content
