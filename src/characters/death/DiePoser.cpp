#include "characters/death/DiePoser.h"

#include "characters/Character.h"
#include "characters/CharacterAction.h"
#include "characters/RoleData.h"
#include "characters/death/BloodController.h"
#include "characters/look/SkinChanger.h"
#include "core/shared/PrefabStorage.h"
#include "platform/animation/Animator.h"
#include "platform/physics/Collider.h"
#include "platform/physics/Joint.h"
#include "platform/physics/Rigidbody.h"
#include "platform/render/ParticleSystem.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Time.h"

namespace game::DiePosers {

void DiePoser::Awake() {
    // The pose's joints are recorded as built, so that a copy can be put back to them before it is pushed.
    joints.clear();
    anchor.clear();
    connectedAnchor.clear();
    for (platform::Joint* joint : Node().GetAllInChildren<platform::Joint>(true)) {
        joints.push_back(&joint->Node());
        anchor.push_back(joint->anchor);
        const platform::Rigidbody* other = joint->connectedBody.Get();
        // The three lists grow in step, so one index means the same joint in each. A joint with no
        // connected body hangs from the world, so its anchor is kept as a world point.
        connectedAnchor.push_back(other
                                      ? other->Node().InverseTransformPoint(joint->Node().TransformPoint(joint->anchor))
                                      : joint->Node().TransformPoint(joint->anchor));
    }
}

void DiePoser::Initialize(Character* /*killer*/, Character& /*decedent*/) {
    for (size_t i = 0; i < joints.size() && i < anchor.size(); ++i) {
        if (auto* joint = joints[i]->Get<platform::Joint>()) joint->anchor = anchor[i];
    }
}

DiePoser* DiePoser::SpawnDiePoser(Character* killer, Character& decedent) {
    // The killer's role picks the pose and the storage default covers the rest, including a death
    // without a killer. With neither, nothing is spawned and the time scale stays as it was.
    platform::TemplateOf<DiePoser> prefab;
    if (killer && killer->DataRole() && killer->DataRole()->GetDiePoser())
        prefab = killer->DataRole()->GetDiePoser();
    else if (PrefabStorage* storage = PrefabStorage::Instance())
        prefab = storage->defaultDiePoser;
    if (!prefab) return nullptr;

    platform::GameObject& body = decedent.Node();
    DiePoser& poser = prefab.Instantiate(body.Position(), body.Rotation());
    poser.decendent = decedent;
    poser.Node().SetLocalScale(poser.Node().LocalScale() * decedent.ScaleRatio());
    for (const auto& look : poser.skinCharacterControllers) {
        if (!look) continue;
        look->SetCharacter(decedent);
        if (const SkinChanger* own = decedent.GetSkinChanger()) look->CopyFrom(*own);
    }
    for (const auto& blood : poser.bloodControllers) {
        if (blood) blood->SplashBlood();
    }
    // This uses where the killer looks, not where they stand: a killer looking along +z leaves the
    // pose looking along -z. It replaces the rotation taken from the body.
    if (poser.isFaceTowardsKiller && killer)
        poser.Node().SetRotation(platform::LookRotation(-killer->Node().Forward()));
    poser.Node().SetActive(true);
    if (poser.animator) poser.animator->Play(ToString(CharacterAction::Die));
    // The pose's address is the subscription key, and `OnDestroy` removes the handler by that same
    // key.
    decedent.OnRenew.Add(&poser, [target = platform::Ref<DiePoser>(poser)] {
        if (target) platform::Destroy(target->Node());
    });
    poser.Initialize(killer, decedent);
    platform::Time::SetScale(1.f);
    return &poser;
}

void DiePoser::OnDestroy() {
    if (decendent) decendent->OnRenew.Remove(this);
}

void RagdollDiePoser::Initialize(Character* killer, Character& decedent) {
    DiePoser::Initialize(killer, decedent);
    if (!killer) return;
    const platform::Vec3 killerPosition = killer->Node().Position();
    for (const HitCollider& hit : hitColliders) {
        if (!hit.collider) continue;
        platform::Rigidbody* body = hit.collider->AttachedRigidbody();
        if (!body) continue;
        const platform::Vec3 point = hit.collider->WorldBounds().ClosestPoint(killerPosition);
        // The bend is added after normalizing, so it strengthens the push as well as turning it:
        // direction (0, 0, 1) with bend (0, 0.5, 0) and force 20 gives (0, 10, 20).
        // `VelocityChange` ignores mass, so light and heavy parts gain the same speed.
        const platform::Vec3 direction = platform::Normalize(Node().Position() - killerPosition) + hit.hitBend;
        body->AddForceAtPosition(hit.hitForce * direction, point, platform::ForceMode::VelocityChange);
    }
}

void GunnerDiePoser::Initialize(Character* killer, Character& decedent) {
    RagdollDiePoser::Initialize(killer, decedent);
    if (!killer || !head || !bloodSplashFromHeadFx) return;
    bloodSplashFromHeadFx->Node().SetPose(head->WorldBounds().ClosestPoint(killer->Node().Position()),
                                          platform::LookRotation(-killer->Node().Forward()));
}

}  // namespace game::DiePosers
