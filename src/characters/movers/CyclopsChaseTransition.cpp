/*
 * Decides when a patrol turns into a walk to the player. The first test only draws a wait, later
 * tests return false until that time has come, and from then on each test measures the distance to
 * the level's player. A test that holds first hands the player's position to the end behaviour.
 */
#include "characters/movers/CyclopsChaseTransition.h"

#include "characters/Character.h"
#include "characters/movers/AIMoveToPosition.h"
#include "core/level/LevelManager.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Random.h"
#include "platform/scene/Time.h"

namespace game {

namespace {
constexpr float kNotDrawn = -1.f;
/// Most game seconds of the first wait.
constexpr float kFirstWaitMost = 1.f;
/// The player is noticed within this many world units.
constexpr float kNoticeDistance = 30.f;
}  // namespace

CyclopsChaseTransition::CyclopsChaseTransition(CharacterBehaviour& start, AIMoveToPosition& end)
    : Transition(start, end), end(&end), character(&start.GetCharacter()) {}

void CyclopsChaseTransition::UpdateNextCheckTime() {
    nextCheckTime = platform::Time::Now() + platform::Random().Range(0.f, kFirstWaitMost);
}

bool CyclopsChaseTransition::IsConditionFullfilled() {
    // Drawn here rather than in the constructor, so the wait counts from the first test.
    if (nextCheckTime == kNotDrawn) {
        UpdateNextCheckTime();
        return false;
    }
    if (platform::Time::Now() < nextCheckTime) return false;
    const LevelManager* level = LevelManager::Instance();
    const Character* player = level ? level->Player() : nullptr;
    if (!player) return false;
    const platform::Vec3 position = player->Node().Position();
    // Both sides are squared, which spares a root: the limit is 30 * 30 = 900, and a player at
    // exactly 30 units is still noticed.
    if (platform::SqrDistance(position, character->Node().Position()) > kNoticeDistance * kNoticeDistance) return false;
    end->SetPosition(position);
    return true;
}

}  // namespace game
