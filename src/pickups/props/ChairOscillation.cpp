/*
 * Rocks the object about its starting rotation by a sine of the game clock, and rolls once at the
 * start whether the occupant shows.
 */
#include "pickups/props/ChairOscillation.h"

#include <cmath>

#include "platform/scene/GameObject.h"
#include "platform/scene/Random.h"
#include "platform/scene/Time.h"

namespace game {

void ChairOscillation::Start() {
    defaultRotation = Node().LocalRotation();
    const bool occupied = platform::Random().Value() < kOccupiedChance;
    if (envCharacter) envCharacter->SetActive(occupied);
}

void ChairOscillation::Update() {
    // One full rock lasts 2π / 1.5, about 4.2 seconds.
    const float degrees = std::sin(kPace * platform::Time::Now()) * kAmplitude;
    Node().SetLocalRotation(defaultRotation * platform::AngleAxis(degrees, platform::kRight));
}

}  // namespace game
