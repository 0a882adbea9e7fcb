/*
 * Finds a patrolling character someone to chase and writes the target and start time into the
 * chase behaviour before the machine moves there. Targets come by two routes: OnCombat, called by
 * the event hub, stores an attacker and raises a flag, while FindTarget searches the level's cast.
 * Both are acted on only in IsConditionFullfilled, on the character's own frame in three, and the
 * stored attacker goes first.
 */
#include "characters/behaviour/ChaseTransition.h"

#include "characters/Character.h"
#include "characters/behaviour/ChaseBehaviour.h"
#include "core/flow/GameManager.h"
#include "core/level/EnumUti.h"
#include "core/level/LevelManager.h"
#include "core/shared/EventBroker.h"
#include "pickups/collect/Collector.h"
#include "platform/navigation/NavMesh.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Random.h"
#include "platform/scene/Time.h"

namespace game {

namespace {

/// Searches run on one frame in this many, each character with its own phase.
constexpr int kSearchPeriod = 3;
/// A candidate whose direction is this close to the searcher's forward one is in front of it.
constexpr float kInFrontCosine = 0.2f;

}  // namespace

ChaseTransition::ChaseTransition(CharacterBehaviour& start, CharacterBehaviour& end)
    : Transition(start, end), updateFrame(platform::Random().Range(0, kSearchPeriod)) {
    // Without a broker at this moment no listener is added, and targets come from the search
    // alone.
    if (EventBroker* broker = EventBroker::Instance()) broker->OnCombat.Add(this, &ChaseTransition::OnCombat);
}

ChaseTransition::~ChaseTransition() = default;

bool ChaseTransition::IsConditionFullfilled() {
    if (platform::Time::FrameCount() % kSearchPeriod != updateFrame) return false;
    auto& chase = dynamic_cast<ChaseTarget&>(End());
    // The flag stays up until a testing frame takes it, then drops so that one report starts one
    // chase. No search runs on that frame.
    if (isTriggerByEvent) {
        chase.Target = triggerTarget;
        chase.StartTime = platform::Time::Now();
        isTriggerByEvent = false;
        return true;
    }
    Character* target = FindTarget();
    if (!target) return false;
    chase.Target = target;
    chase.StartTime = platform::Time::Now();
    return true;
}

// Returns the first match in cast order, not the nearest. The mesh ray comes last, so it is cast
// only for candidates that passed the cheaper tests.
Character* ChaseTransition::FindTarget() const {
    GameManager* root = GameManager::Instance();
    LevelManager* level = root ? root->CurrentLevelManager() : nullptr;
    if (!level) return nullptr;
    Character& self = Start().GetCharacter();
    const float radius = self.HearingRadius();
    const platform::Vec3 position = self.Node().Position();
    for (const auto& entry : level->Characters()) {
        Character* candidate = entry.Get();
        if (!candidate || candidate == &self || EnumUti::IsAlly(candidate->GetRole(), self.GetRole())) continue;
        if (!candidate->IsAlive() || !candidate->CanDie()) continue;
        const float reduce = candidate->GetCollector().GetResource(CollectibleType::ReduceDetectRange);
        // Works on squares: a radius of 10 and a reduction of 6 give 100 - 36 = 64, so a candidate
        // is heard up to 8 units away.
        if (platform::SqrDistance(candidate->Node().Position(), position) > radius * radius - reduce * reduce) continue;
        if (!IsTargetObstructed(*candidate)) return candidate;
    }
    return nullptr;
}

bool ChaseTransition::IsTargetObstructed(const Character& candidate) const {
    return IsObstructed(Start().GetCharacter(), candidate);
}

// A cosine above 0.2 means within about 78 degrees of straight ahead. Two bodies on the same spot
// have no direction, so they skip that test and go to the mesh ray.
bool ChaseTransition::IsObstructed(const Character& self, const Character& candidate) {
    const platform::GameObject& body = self.Node();
    const platform::Vec3 toCandidate = candidate.Node().Position() - body.Position();
    const float length = platform::Length(toCandidate);
    // What lies ahead counts as obstructed: a killer notices what is beside or behind it.
    if (length > 0.f && platform::dot(body.Forward(), toCandidate / length) > kInFrontCosine) return true;
    platform::NavMeshHit hit;
    return platform::NavMesh::Raycast(body.Position(), candidate.Node().Position(), hit);
}

// A victim reacts at any distance, while a bystander must be nearer to the attacker than its
// hearing radius. Neither the facing nor the mesh line is tested here, and a later report replaces
// an earlier one that has not been taken yet.
void ChaseTransition::OnCombat(Character& attacker, Character& victim) {
    Character& self = Start().GetCharacter();
    if (EnumUti::IsHuman(victim.GetRole()) || EnumUti::IsHuman(self.GetRole()) || !attacker.CanDie()) return;
    if (&victim != &self) {
        const float radius = self.HearingRadius();
        if (platform::Distance(attacker.Node().Position(), self.Node().Position()) >= radius) return;
    }
    triggerTarget = &attacker;
    isTriggerByEvent = true;
}

}  // namespace game
