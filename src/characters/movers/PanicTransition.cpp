/*
 * Starts a flight from the nearest living character that can be heard. Each candidate has its own
 * reach, the hearing radius less that character's reduction, and the nearest one within reach is
 * stored as the chaser before the switch is reported.
 */
#include "characters/movers/PanicTransition.h"

#include <algorithm>
#include <limits>

#include "characters/Character.h"
#include "characters/movers/AIPanic.h"
#include "core/level/LevelManager.h"
#include "pickups/collect/Collector.h"
#include "platform/scene/GameObject.h"

namespace game {

PanicTransition::PanicTransition(CharacterBehaviour& start, AIPanic& end) : Transition(start, end), panic(&end) {}

bool PanicTransition::IsConditionFullfilled() {
    const LevelManager* level = LevelManager::Instance();
    if (!level) return false;
    Character& self = Start().GetCharacter();
    const platform::Vec3 position = self.Node().Position();
    Character* nearest = nullptr;
    float nearestDistance = std::numeric_limits<float>::infinity();
    for (const auto& entry : level->Characters()) {
        Character* other = entry.Get();
        if (!other || other == &self || !other->IsAlive()) continue;
        const float reduce = other->GetCollector().GetResource(CollectibleType::ReduceDetectRange);
        // A hearing radius of 8 and a reduction of 3 give a reach of 5. A reduction of 10 gives 0
        // rather than -2.
        const float reach = std::max(self.HearingRadius() - reduce, 0.f);
        const float distance = platform::Distance(other->Node().Position(), position);
        // The comparison with the nearest is strict, so of two at the same distance the earlier in
        // the level's list is kept.
        if (distance <= reach && distance < nearestDistance) {
            nearest = other;
            nearestDistance = distance;
        }
    }
    if (!nearest) return false;
    panic->Chaser = nearest;
    return true;
}

}  // namespace game
