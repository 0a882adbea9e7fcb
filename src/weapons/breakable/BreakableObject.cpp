/*
 * Breaks a prop into its pieces and makes it whole again. `Awake` records the local pose of each
 * piece, and `OnEnable` restores those poses through `Reset`, so the recording has to come first.
 * A break switches the collider off, frees and pushes the pieces, plays the sound and scatters the
 * pickups. The collider's enabled flag is also the intact flag, which makes further breaks do
 * nothing until the next `Reset`.
 */
#include "weapons/breakable/BreakableObject.h"

#include <algorithm>

#include "core/Layers.h"
#include "core/shared/Yielders.h"
#include "pickups/collect/CollectibleParameter.h"
#include "platform/navigation/NavMeshObstacle.h"
#include "platform/physics/Collider.h"
#include "platform/physics/Rigidbody.h"
#include "platform/scene/GameObject.h"
#include "platform/tween/Ease.h"
#include "platform/tween/Tween.h"
#include "platform/tween/Tweens.h"
#include "weapons/breakable/PickupScatter.h"

namespace game {

namespace {

// Breaking pushes from the underside of the prop, below where it was hit.
constexpr float kBreakHeight = -10.f;
constexpr int kFullTurn = 360;

}  // namespace

void BreakableObject::Awake() {
    for (const platform::Ref<platform::Rigidbody>& piece : pieces) {
        const platform::GameObject* node = piece ? &piece->Node() : nullptr;
        // A missing piece still gets an entry, so that `poses[i]` keeps belonging to `pieces[i]`.
        poses.push_back(node ? Pose{node->LocalPosition(), node->LocalRotation(), node->LocalScale()} : Pose{});
    }
}

void BreakableObject::OnEnable() {
    Reset();
}

void BreakableObject::Reset() {
    if (boxCollider) boxCollider->SetEnabled(true);
    if (navMeshObstacle) navMeshObstacle->SetEnabled(true);
    for (size_t i = 0; i < pieces.size() && i < poses.size(); ++i) {
        platform::Rigidbody* piece = pieces[i].Get();
        if (!piece) continue;
        // A shrink that is still waiting or running would go on scaling the restored piece to
        // nothing.
        platform::tween::Kill(piece->Node());
        piece->SetVelocity({});
        piece->SetKinematic(true);
        piece->Node().SetLocalPosition(poses[i].position);
        piece->Node().SetLocalRotation(poses[i].rotation);
        piece->Node().SetLocalScale(poses[i].scale);
    }
}

// A prop without a collider is never intact, so `BreakPlainly` ignores it.
bool BreakableObject::IsIntact() const {
    return boxCollider && boxCollider->IsEnabled();
}

void BreakableObject::Break(const platform::Vec3& impactPosition) {
    if (boxCollider && breakingPosition) {
        // For bounds with y from 0 to 1, a hit inside them at (2, 0.7, 3) gives the probe (2, -10,
        // 3) and the breaking point (2, 0, 3).
        const platform::Vec3 below(impactPosition.x, kBreakHeight, impactPosition.z);
        breakingPosition->SetPosition(boxCollider->WorldBounds().ClosestPoint(below));
    }
    BreakPlainly();
}

void BreakableObject::BreakPlainly() {
    // Passing this test also proves that `boxCollider` is set, which the next line relies on.
    if (!IsIntact()) return;
    boxCollider->SetEnabled(false);
    if (navMeshObstacle) navMeshObstacle->SetEnabled(false);
    const platform::Vec3 center = breakingPosition ? breakingPosition->Position() : Node().Position();
    for (const platform::Ref<platform::Rigidbody>& entry : pieces) {
        platform::Rigidbody* piece = entry.Get();
        if (!piece) continue;
        piece->Node().SetLayer(layers::kBrokenPiece);
        // Must come before the explosion force, which a kinematic body would ignore.
        piece->SetKinematic(false);
        piece->SetVelocity({});
        piece->AddExplosionForce(force, center, radius);
        ScaleToZero(*piece);
    }
    if (SoundManager* sound = SoundManager::Instance()) {
        if (audioSource) sound->PlayFxSound(breakSound, *audioSource);
    }
    Scatter();
}

// The piece is gone 3 + 1.5 = 4.5 game seconds after the break. It then turns kinematic, so that
// physics stops moving a piece of no size.
void BreakableObject::ScaleToZero(platform::Rigidbody& piece) {
    platform::Ref<platform::Rigidbody> kept(&piece);
    platform::tween::Scale(piece.Node(), 0.f, kShrinkSeconds)
        .SetDelay(kShrinkDelay)
        .SetEase(platform::Ease::InOutQuart)
        .OnComplete([kept] {
            if (kept) kept->SetKinematic(true);
        });
}

void BreakableObject::Scatter() {
    // Also keeps the whole-number division below from dividing by zero.
    if (collectibleParameters.empty()) return;
    std::vector<const CollectibleParameter*> kinds;
    for (const auto& kind : collectibleParameters) kinds.push_back(kind.get());
    // Whole degrees: seven pickups are 51 degrees apart, not 51.43.
    PickupScatter::Ring(Node(), float(kFullTurn / int(kinds.size())), kinds);
}

// The impact point is taken by value because the routine outlives the call that made it. A prop
// broken during the wait is not broken again.
platform::Routine BreakableObject::DelayedBreak(platform::Vec3 impactPosition, float seconds) {
    co_await Yielders::Get(seconds);
    Break(impactPosition);
}

}  // namespace game
