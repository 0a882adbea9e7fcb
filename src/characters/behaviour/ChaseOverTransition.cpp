/*
 * Decides when a chase is given up. A target that is missing, dead or unable to die ends it on
 * whatever frame that is seen. The mesh line and the distance are tested only on the character's
 * own frames, and each feeds a separate clock with its own random limit. Either clock reaching its
 * limit ends the chase.
 */
#include "characters/behaviour/ChaseOverTransition.h"

#include "characters/Character.h"
#include "characters/behaviour/ChaseBehaviour.h"
#include "pickups/collect/Collector.h"
#include "platform/navigation/NavMesh.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Random.h"
#include "platform/scene/Time.h"

namespace game {

namespace {

/// Tests run on one frame in this many, each character with its own phase.
constexpr int kTestPeriod = 3;
/// Game seconds, counted on testing frames only, that a lost target is followed before giving up.
constexpr float kMinGiveUp = 0.75f;
constexpr float kMaxGiveUp = 1.5f;

float DrawGiveUp() {
    return platform::Random().Range(kMinGiveUp, kMaxGiveUp);
}

}  // namespace

// `start` must also be a ChaseTarget, or the reference cast throws std::bad_cast.
ChaseOverTransition::ChaseOverTransition(CharacterBehaviour& start, CharacterBehaviour& end)
    : Transition(start, end),
      obstructCheckOver(DrawGiveUp()),
      outOfRangeCheckOver(DrawGiveUp()),
      chaser(&dynamic_cast<ChaseTarget&>(start)) {
    updateFrame = platform::Random().Range(0, kTestPeriod);
}

bool ChaseOverTransition::IsConditionFullfilled() {
    Character* target = chaser->Target.Get();
    // Stands before the frame test so that a lost target is not kept for up to two more frames,
    // and so that the code below can dereference it.
    if (!target || !target->IsAlive() || !target->CanDie()) return true;
    if (platform::Time::FrameCount() % kTestPeriod != updateFrame) return false;
    const Character& self = Start().GetCharacter();
    const platform::Vec3 position = self.Node().Position();
    const platform::Vec3 targetPosition = target->Node().Position();
    platform::NavMeshHit hit;
    if (platform::NavMesh::Raycast(position, targetPosition, hit)) {
        // Adds one frame's time per test, though tests are three frames apart: at a steady 60
        // frames a second a limit of 1 s takes about 3 s to reach.
        timeObstruct += platform::Time::Delta();
        if (timeObstruct >= obstructCheckOver) {
            timeObstruct = 0.f;
            obstructCheckOver = DrawGiveUp();
            return true;
        }
    }
    const float reduce = target->GetCollector().GetResource(CollectibleType::ReduceDetectRange);
    // A hearing radius of 10 and a reduction of 3 keep the chase within 7 units, that distance
    // included.
    if (platform::Distance(position, targetPosition) <= self.HearingRadius() - reduce) return false;
    timeOutOfRange += platform::Time::Delta();
    if (timeOutOfRange >= outOfRangeCheckOver) {
        timeOutOfRange = 0.f;
        outOfRangeCheckOver = DrawGiveUp();
        return true;
    }
    return false;
}

}  // namespace game
