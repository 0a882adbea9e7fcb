/*
 * Turns the player's kills into a praise banner with a sound. While its state lasts, the action
 * listens to the kill event shared by all characters and counts the kills that fall in the same
 * frame. Late in that frame it asks the banner to show once with the final count. The tween
 * sequence belongs to the action but is rebuilt by ShowBanner, so leaving the state can end a
 * banner still on screen.
 */
#include "ui/ingame/Congratulation.h"

#include <algorithm>

#include "characters/Character.h"
#include "core/audio/SoundManager.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Random.h"
#include "platform/scene/Time.h"
#include "platform/tween/Tweens.h"
#include "platform/widgets/SpriteImage.h"

namespace game {

namespace {

// Where a banner starts and how far it pops. A single kill grows from nothing to 1.5; a multi-kill
// drops from 5 down to 1.2 on a shifted, tilted holder.
struct BannerLook {
    float startScale;
    platform::Vec2 holderAt;
    float holderTurn;  ///< Degrees.
    float holderScale;
    float peakScale;
};

constexpr BannerLook kSingleLook{0.f, {0.f, 0.f}, 0.f, 0.5f, 1.5f};
constexpr BannerLook kMultiLook{5.f, {100.f, 0.f}, 20.f, 0.8f, 1.2f};
constexpr float kPopSeconds = 0.3f;
constexpr float kHoldSeconds = 0.7f;
constexpr float kShrinkSeconds = 0.2f;

}  // namespace

void Congratulation::CongratulationAction::OnEnter() {
    // A repeated entry must not add a second listener, which would count each kill twice.
    if (isListening) return;
    isListening = true;
    Character::OnKill().Add(banner.Get(), [this](Character& killer, Character& victim) { OnKill(killer, victim); });
}

void Congratulation::CongratulationAction::OnKill(Character& killer, Character&) {
    if (!killer.IsPlayer()) return;
    const float frame = float(platform::Time::FrameCount());
    // Three kills in frame 500 count 1, 2, 3; a kill in frame 501 starts again at 1.
    currentFrameKill = frame == frameCountOfLastKill ? currentFrameKill + 1 : 1;
    frameCountOfLastKill = frame;
    isCountedThisFrame = true;
}

// Waiting for the late update lets several kills of a frame give one banner instead of one for
// each.
void Congratulation::CongratulationAction::OnLateUpdate() {
    if (!isCountedThisFrame) return;
    isCountedThisFrame = false;
    if (banner) banner->ShowBanner(currentFrameKill, sequence);
}

void Congratulation::CongratulationAction::OnExit() {
    if (isListening && banner) Character::OnKill().Remove(banner.Get());
    isListening = false;
    sequence.Kill(true);
}

void Congratulation::ShowBanner(int kills, platform::Sequence& sequence) {
    if (!image || !imageHolder) return;
    const bool isSingle = kills <= 1;
    const std::vector<SpritePtr>& sprites = isSingle ? singleKillSprites : multiKillSprites;
    if (sprites.empty()) return;
    // A multi-kill starts at two, so 2 kills pick sprite 0 and 3 pick sprite 1; with three
    // sprites, 5 or more stay on sprite 2.
    const size_t index = isSingle ? size_t(platform::Random().Range(0, int(sprites.size())))
                                  : size_t(std::min(kills - 2, int(sprites.size()) - 1));
    image->sprite = sprites[index];
    if (SoundManager* sound = SoundManager::Instance()) {
        if (isSingle) {
            // The sprite's index also picks the clip, so the sprite lists must keep the order of
            // the enums.
            sound->PlayFxSound(SingleKill(int32_t(index)));
        } else {
            sound->PlayFxSound(MultiKill(int32_t(index)));
        }
    }
    const BannerLook& look = isSingle ? kSingleLook : kMultiLook;
    // The previous banner animates the same image's scale and must stop before the start pose is
    // set.
    sequence.Kill();
    image->Node().SetLocalScale(platform::Vec3(look.startScale));
    imageHolder->SetLocalPosition({look.holderAt.x, look.holderAt.y, 0.f});
    imageHolder->SetLocalRotation(platform::Euler(0.f, 0.f, look.holderTurn));
    imageHolder->SetLocalScale(platform::Vec3(look.holderScale));
    sequence = platform::tween::Sequence(*this);
    sequence
        .Append(platform::tween::Scale(image->Node(), look.peakScale, kPopSeconds).SetEase(platform::Ease::OutElastic))
        .AppendInterval(kHoldSeconds)
        .Append(platform::tween::Scale(image->Node(), 0.f, kShrinkSeconds).SetEase(platform::Ease::InBack));
}

}  // namespace game
