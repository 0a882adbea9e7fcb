/*
 * Takes a fire spot from dark to burning to out. Each `Update` either rolls for flames or counts
 * down the putting out, never both. `startTime` and `isExtinguished` together hold the state, and
 * nothing here clears the latter, so the gold drops at most once.
 */
#include "weapons/breakable/Fire.h"

#include <cmath>
#include <vector>

#include "platform/render/ParticleSystem.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Random.h"
#include "platform/scene/Time.h"
#include "weapons/breakable/PickupScatter.h"

namespace game {

namespace {

constexpr float kFullTurn = 360.f;
constexpr float kTimeTolerance = 1e-5f;

}  // namespace

void Fire::Awake() {
    if (flames) flames->Stop();
}

bool Fire::IsBurning() const {
    return std::abs(startTime - kDark) > kTimeTolerance && !isExtinguished;
}

bool Fire::CanBurstIntoFlames() const {
    // Until the first roll `lastCheckTime` is the largest float, so the spot never rolls by itself.
    return startTime == kDark && !isExtinguished && platform::Time::Now() - lastCheckTime >= timeBetweenCheck;
}

void Fire::SetIsBeingExtinguished(bool being) {
    if (being && timeToExtinguish <= 0.f) return;
    isBeingExtinguished = being;
}

void Fire::TryBurstIntoFlames() {
    const float roll = platform::Random().Range(0.f, 1.f);
    // Set on failure too, so the first call from outside starts the automatic rolls: after one at
    // time 10, the next comes from 12 on.
    lastCheckTime = platform::Time::Now();
    // With a chance of 0.3, a roll of 0.25 lights the fire and 0.31 does not.
    if (roll > chanceToBurstIntoFlames) return;
    startTime = platform::Time::Now();
    if (flames) flames->Play();
}

void Fire::StopFire() {
    if (flames) flames->Stop();
    isExtinguished = true;
}

void Fire::Update() {
    if (CanBurstIntoFlames()) {
        TryBurstIntoFlames();
    } else if (IsBeingExtinguished()) {
        PutOut();
    }
}

void Fire::PutOut() {
    if (!IsBurning()) return;
    // Progress is kept across interruptions: 0.4 of 1 second spent leaves 0.6 for the next
    // attempt.
    timeToExtinguish -= platform::Time::Delta();
    if (timeToExtinguish > 0.f) return;
    StopFire();
    ScatterGold();
}

void Fire::ScatterGold() {
    // Guards both the cast to `size_t` and the division below.
    if (goldAmount <= 0) return;
    const std::vector<const CollectibleParameter*> drops(size_t(goldAmount), goldParameter.get());
    // Real degrees here: seven drops are 51.43 degrees apart.
    PickupScatter::Ring(Node(), kFullTurn / float(goldAmount), drops);
}

}  // namespace game
