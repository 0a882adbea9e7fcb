/*
 * Moves a pickup over the navigation mesh. When a new choice is due, an update sends it away from
 * the nearest living character in range, or to a random place when there is none. The agent is
 * switched off on collection and on again at respawn, and no destination is set while it is off.
 */
#include "pickups/collect/PanicCollectible.h"

#include <algorithm>
#include <limits>

#include "characters/Character.h"
#include "core/flow/GameManager.h"
#include "core/level/LevelManager.h"
#include "core/util/ListUlti.h"
#include "core/util/VectorUlti.h"
#include "pickups/collect/Collector.h"
#include "platform/navigation/NavMesh.h"
#include "platform/navigation/NavMeshAgent.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Random.h"
#include "platform/scene/Time.h"
#include "services/analytics/Analytics.h"

namespace game {

namespace {

/// Tried in order when no drawn offset finds a way out, in degrees.
constexpr float kFallbackOffsets[] = {60.f, -60.f, 75.f, -75.f, 90.f, -90.f};

// The mesh raycast reports true when something blocks the way, so a direction is open when the
// whole probe runs free.
bool IsOpen(const platform::Vec3& from, float angle) {
    platform::NavMeshHit hit;
    return !platform::NavMesh::Raycast(
        from, from + VectorUlti::GetVectorFromAngle(angle) * PanicCollectible::kEscapeProbe, hit);
}

}  // namespace

void PanicCollectible::Awake() {
    Collectible::Awake();
    navigationAgent = Node().Get<platform::NavMeshAgent>();
}

void PanicCollectible::GetCollected(Collector* collector) {
    Collectible::GetCollected(collector);
    if (navigationAgent) navigationAgent->SetEnabled(false);
    const GameManager* root = GameManager::Instance();
    const int level = root ? root->CurrentLevel() : 0;
    Analytics::LogLevelCollectRainBowTheFirst(level);
    Analytics::LogLevelCollectRainBowTheSecond(level);
}

void PanicCollectible::Respawn() {
    Collectible::Respawn();
    if (!navigationAgent) return;
    navigationAgent->Warp(Node().Position());
    navigationAgent->SetEnabled(true);
}

void PanicCollectible::OnUpdate() {
    if (!IsAlive() || !ShouldChoose()) return;
    ChooseDestination();
    // The timer restarts even when no destination was found, so a failed try does not by itself
    // make the next update choose again.
    lastDestinationTime = platform::Time::Now();
}

// Once the time limit has passed a choice is due whatever the agent does. Before that, only an
// active agent that has arrived or has no complete path calls for one.
bool PanicCollectible::ShouldChoose() const {
    if (platform::Time::Now() - lastDestinationTime > changeDestinationTime) return true;
    const platform::NavMeshAgent* agent = navigationAgent.Get();
    if (!agent || !agent->IsActiveAndEnabled()) return false;
    if (agent->RemainingDistance() <= agent->StoppingDistance()) return true;
    // A complete path is kept until its time is up or it has arrived.
    return agent->GetPathStatus() != platform::PathStatus::Complete;
}

Character* PanicCollectible::FindThreat() const {
    const LevelManager* level = LevelManager::Instance();
    if (!level) return nullptr;
    const platform::Vec3 at = Node().Position();
    Character* nearest = nullptr;
    float nearestDistance = std::numeric_limits<float>::infinity();
    for (const platform::Ref<Character>& entry : level->Characters()) {
        Character* someone = entry.Get();
        if (!someone || !someone->IsAlive()) continue;
        // Each character has its own reach: a reduction of 4 leaves 10 - 4 = 6 units, and one of
        // 10 or more leaves 0, not a negative reach.
        const float reach =
            std::max(kThreatRange - someone->GetCollector().GetResource(CollectibleType::ReduceDetectRange), 0.f);
        const float distance = platform::Distance(someone->Node().Position(), at);
        if (distance <= reach && distance < nearestDistance) {
            nearest = someone;
            nearestDistance = distance;
        }
    }
    return nearest;
}

platform::Vec3 PanicCollectible::EscapeDirection(const Character& threat) const {
    const platform::Vec3 at = Node().Position();
    const float away = VectorUlti::GetAngleFromVector(at - threat.Node().Position());
    std::vector<int> offsets;
    offsets.reserve(2 * kEscapeOffsets);
    // Whole degrees from -89 to 89 go in, with 0 entered twice, so running straight away is twice
    // as likely to be drawn first as any other offset.
    for (int i = 0; i < kEscapeOffsets; ++i) {
        offsets.push_back(i);
        offsets.push_back(-i);
    }
    // The loop ends only because TakeRandom takes the drawn offset out of the list; no entry is
    // tried twice.
    while (!offsets.empty()) {
        const float angle = away + float(ListUlti::TakeRandom(offsets));
        if (IsOpen(at, angle)) return VectorUlti::GetVectorFromAngle(angle);
    }
    // All whole offsets up to 89 degrees are blocked by now, so only the turns of 90 degrees can
    // still be open.
    for (const float offset : kFallbackOffsets) {
        if (IsOpen(at, away + offset)) return VectorUlti::GetVectorFromAngle(away + offset);
    }
    // With no way out the destination is sampled round the pickup's own position.
    return platform::Vec3(0.f);
}

void PanicCollectible::ChooseDestination() {
    platform::NavMeshAgent* agent = navigationAgent.Get();
    if (!agent || !agent->IsActiveAndEnabled()) return;
    const platform::Vec3 at = Node().Position();
    platform::NavMeshHit hit;
    bool isFound = false;
    if (const Character* threat = FindThreat()) {
        isFound = platform::NavMesh::SamplePosition(at + EscapeDirection(*threat) * kEscapeStep, kEscapeStep, hit);
    } else {
        const LevelManager* level = LevelManager::Instance();
        // A map size of 160 allows up to 80 units; a small map or a missing level gives 50.
        const float farthest = std::max(0.5f * (level ? level->MapSize() : 0.f), kWanderMax);
        const float distance = platform::Random().Range(kWanderMin, farthest);
        const platform::Vec2 within = platform::Random().InsideUnitCircle();
        // The drawn distance is the radius of a disc, not the length of the walk: a distance of 20
        // with the circle point (0.3, 0.4) leads to an offset of (6, 8), 10 units away.
        isFound = platform::NavMesh::SamplePosition(at + platform::Vec3(distance * within.x, 0.f, distance * within.y),
                                                    distance, hit);
    }
    // When nothing was found the agent keeps its earlier destination.
    if (isFound) agent->SetDestination(hit.position);
}

}  // namespace game
