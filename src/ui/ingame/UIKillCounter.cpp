/*
 * Switches one opponent's dead mark on or off and punches its scale when it is switched on.
 */
#include "ui/ingame/UIKillCounter.h"

#include "platform/scene/GameObject.h"
#include "platform/tween/Tweens.h"

namespace game {

namespace {

constexpr float kPunch = 1.3f;
constexpr float kPunchSeconds = 0.5f;
constexpr int kVibrato = 5;
constexpr float kElasticity = 1.f;

}  // namespace

void UIKillCounterItem::SetAlive(bool isAlive) {
    if (!imgDead) return;
    imgDead->SetActive(!isAlive);
    // Each call with false starts a punch, even if the mark already shows.
    if (!isAlive) platform::tween::PunchScale(*imgDead, platform::Vec3(kPunch), kPunchSeconds, kVibrato, kElasticity);
}

}  // namespace game
