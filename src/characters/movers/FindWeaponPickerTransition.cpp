/*
 * Sends an unarmed character to a weapon pickup, looking only when a randomly drawn wait has run
 * out. The constructor draws the first wait, and a look that finds nothing draws the next one. A
 * look that succeeds sets the target of the end behaviour before it returns true.
 */
#include "characters/movers/FindWeaponPickerTransition.h"

#include "characters/Character.h"
#include "characters/behaviour/CharacterBehaviour.h"
#include "characters/movers/AIMoveToTarget.h"
#include "core/level/LevelManager.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Random.h"
#include "platform/scene/Time.h"
#include "weapons/CharacterWeaponManager.h"
#include "weapons/pickers/WeaponPicker.h"
#include "weapons/pickers/WeaponPickerManager.h"

namespace game {

namespace {
/// Game seconds between two looks, drawn anew after each look that finds nothing.
constexpr float kLeastWait = 0.3f;
constexpr float kMostWait = 1.5f;
/// A pickup is seen within this many world units.
constexpr float kSightDistance = 10.f;
}  // namespace

FindWeaponPickerTransition::FindWeaponPickerTransition(CharacterBehaviour& start, AIMoveToTarget& end)
    : Transition(start, end), moveToTarget(&end) {
    // Starts with a wait, so even the first look is delayed by at least 0.3 seconds.
    Reset();
}

void FindWeaponPickerTransition::Reset() {
    timeToWait = platform::Random().Range(kLeastWait, kMostWait);
    // The wait is measured from here: drawn as 0.8 at game time 10, it allows a look from 10.8 on.
    lastCheckedTime = platform::Time::Now();
}

bool FindWeaponPickerTransition::IsCheckable() const {
    return platform::Time::Now() - lastCheckedTime >= timeToWait;
}

bool FindWeaponPickerTransition::IsConditionFullfilled() {
    const Character& self = Start().GetCharacter();
    const CharacterWeaponManager* manager = self.GetCharacterWeaponManager();
    // An armed character returns without a new draw, so the old wait goes on running and may be
    // over by the time the weapon is gone.
    if ((manager && manager->GetWeapon()) || !IsCheckable()) return false;
    const LevelManager* level = LevelManager::Instance();
    const WeaponPickerManager* pickers = level ? level->GetWeaponPickerManager() : nullptr;
    if (pickers) {
        const platform::Vec3 position = self.Node().Position();
        for (const auto& entry : pickers->WeaponPickers()) {
            WeaponPicker* picker = entry.Get();
            // Skips empty entries and pickups whose squared distance is 100 or more, so one at
            // exactly 10 units is not seen.
            if (!picker ||
                platform::SqrDistance(picker->Node().Position(), position) >= kSightDistance * kSightDistance) {
                continue;
            }
            moveToTarget->Target = &picker->Node();
            return true;
        }
    }
    // Reached also when there is no level or no pickup manager, so those cases wait again too.
    Reset();
    return false;
}

}  // namespace game
