/*
 * Uses the label's current text as its only memory of what was last shown, so nothing is stored
 * between calls and one function can serve several clocks.
 */
#include "ui/ingame/OverTimePulse.h"

#include "core/audio/SoundManager.h"
#include "platform/math/Color.h"
#include "platform/scene/GameObject.h"
#include "platform/tween/Tweens.h"
#include "platform/widgets/Text.h"

namespace game {

namespace {

const platform::Vec3 kPunch{1.2f, 1.2f, 1.2f};
constexpr float kPunchSeconds = 0.2f;
constexpr int kVibrato = 5;
constexpr float kElasticity = 1.f;

}  // namespace

void OverTimePulse::Show(platform::Text& clock, std::string text, float secondsLeft) {
    if (secondsLeft < kSeconds) {
        // This test must come before `SetText` below: calls that repeat the same text start no new
        // punch or sound.
        if (text != clock.GetText()) {
            clock.color = platform::colors::kRed;
            platform::tween::PunchScale(clock.Node(), kPunch, kPunchSeconds, kVibrato, kElasticity);
            if (SoundManager* sound = SoundManager::Instance()) sound->PlaySoundOverTime();
        }
    } else {
        clock.color = platform::colors::kWhite;
    }
    clock.SetText(std::move(text));
}

}  // namespace game
