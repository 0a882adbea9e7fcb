#include "characters/movers/AIPanic.h"

#include <array>
#include <vector>

#include "characters/Character.h"
#include "characters/CharacterAction.h"
#include "core/util/ListUlti.h"
#include "core/util/VectorUlti.h"
#include "platform/animation/Animator.h"
#include "platform/navigation/NavMesh.h"
#include "platform/navigation/NavMeshAgent.h"
#include "platform/scene/GameObject.h"

namespace game {

namespace {

/// The run away, world units, and how far from its end the mesh may lie.
constexpr float kRunLength = 3.f;
constexpr float kRunReach = 3.f;
/// A way out must be clear over this many world units.
constexpr float kClearLength = 2.5f;
/// Degrees off straight away from the chaser tried first, in random order, as +k and -k for k below this.
constexpr int kNearOffsets = 60;
/// Wider offsets tried afterwards, in this order, degrees.
constexpr std::array<float, 6> kWideOffsets{60.f, -60.f, 75.f, -75.f, 90.f, -90.f};

}  // namespace

AIPanic::AIPanic(Character& character) : AIMover(character) {}

platform::Vec3 AIPanic::GetNextPosition() {
    platform::GameObject& body = character->Node();
    Character* chaser = Chaser.Get();
    if (!chaser) return body.Position();
    const platform::Vec3 direction = GetDirectionRun();
    platform::NavMeshAgent& agent = *navigationAgent;
    platform::NavMeshHit hit;
    if (direction != platform::Vec3(0.f)) {
        if (platform::NavMesh::SamplePosition(body.Position() + kRunLength * direction, kRunReach, hit)) {
            agent.SetDestination(hit.position);
        }
        Chaser = nullptr;
        return agent.NextPosition();
    }
    if (platform::NavMesh::SamplePosition(body.Position(), 0.f, hit)) agent.SetDestination(body.Position());
    const platform::Vec3 toChaser = chaser->Node().Position() - body.Position();
    if (platform::SqrLength(toChaser) > 0.f) body.SetRotation(platform::LookRotation(toChaser));
    if (platform::Animator* animator = character->AliveAnimator()) {
        animator->SetTrigger(CharacterAnimatorHashedKey::ToAnimatorHashedKey(CharacterAction::Tremble));
    }
    return body.Position();
}

platform::Vec3 AIPanic::GetDirectionRun() const {
    const platform::Vec3 body = character->Node().Position();
    const float away = VectorUlti::GetAngleFromVector(body - Chaser->Node().Position());
    const auto isClear = [&](float offset) {
        const platform::Vec3 direction = VectorUlti::GetVectorFromAngle(away + offset);
        platform::NavMeshHit hit;
        return !platform::NavMesh::Raycast(body, body + direction * kClearLength, hit);
    };
    std::vector<float> offsets;
    offsets.reserve(2 * kNearOffsets);
    for (int offset = 0; offset < kNearOffsets; ++offset) {
        offsets.push_back(float(offset));
        offsets.push_back(-float(offset));
    }
    ListUlti::Shuffle(offsets);
    for (float offset : offsets) {
        if (isClear(offset)) return VectorUlti::GetVectorFromAngle(away + offset);
    }
    for (float offset : kWideOffsets) {
        if (isClear(offset)) return VectorUlti::GetVectorFromAngle(away + offset);
    }
    return platform::Vec3(0.f);
}

}  // namespace game
