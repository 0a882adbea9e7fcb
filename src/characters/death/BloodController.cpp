#include "characters/death/BloodController.h"

#include "core/flow/GameManager.h"
#include "core/shared/SimplePool.h"
#include "platform/render/ParticleSystem.h"
#include "platform/render/SpriteRenderer.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Time.h"

namespace game {

namespace {
/// The burst is shown from this many seconds into its effect, and the decal follows after as long.
constexpr float kSplashLeadSeconds = 0.4f;
/// Game seconds that the decal lies on the ground before the splash returns to its pool.
constexpr float kDecalSeconds = 1.f;
/// World height of the decal, just clear of a floor at 0.
constexpr float kDecalHeight = 0.1f;
constexpr float kDecalFadeInSeconds = 0.3f;
constexpr float kDecalHoldSeconds = 0.3f;
constexpr float kDecalFadeOutSeconds = 0.4f;
/// Opacity lost per second while fading out; the splash hides the decal before it is fully gone.
constexpr float kDecalFadeOutRate = 2.f;
}  // namespace

void BloodController::SplashBlood() {
    if (!Node().IsActiveInHierarchy()) return;
    StartRoutine(Splash());
}

platform::Routine BloodController::Splash() {
    isSplashing = true;
    if (bloodSplashFX) {
        bloodSplashFX->SetTime(kSplashLeadSeconds);
        bloodSplashFX->Play();
    }
    co_await platform::WaitSeconds(kSplashLeadSeconds);
    if (decal) {
        decal->SetActive(true);
        decal->SetPose(platform::WithY(Node().Position(), kDecalHeight), platform::Euler(90.f, 0.f, 0.f));
        StartRoutine(FadeDecal());
    }
    co_await platform::WaitSeconds(kDecalSeconds);
    if (decal) decal->SetActive(false);
    isSplashing = false;
    Size = 1.f;
    SimplePool::Despawn(Node());
}

void BloodController::SetDecalAlpha(float alpha) {
    for (const auto& sprite : images) {
        if (sprite) sprite->SetColor(platform::WithAlpha(platform::colors::kWhite, alpha));
    }
}

platform::Routine BloodController::FadeDecal() {
    co_await platform::NextFrame();
    float t = 0.f;
    while (t < kDecalFadeInSeconds) {
        t += platform::Time::Delta();
        SetDecalAlpha(std::min(t / kDecalFadeInSeconds, 1.f));
        co_await platform::NextFrame();
    }
    co_await platform::WaitSeconds(kDecalHoldSeconds);
    t = 0.f;
    while (t < kDecalFadeOutSeconds) {
        t += platform::Time::Delta();
        SetDecalAlpha(1.f - kDecalFadeOutRate * std::min(t, kDecalFadeOutSeconds));
        co_await platform::NextFrame();
    }
}

void BloodController::OnDisable() {
    // A parent switched off mid-splash stops the splash's own routines; the game root finishes the splash instead.
    GameManager* root = GameManager::Instance();
    if (!isSplashing || !root || !Node().IsActiveSelf()) return;
    platform::timers::Run(*root, ResumeAfterInterruption(platform::Ref<BloodController>(this)));
}

platform::Routine BloodController::ResumeAfterInterruption(platform::Ref<BloodController> splash) {
    co_await platform::NextFrame();
    if (!splash) co_return;
    if (splash->Node().IsActiveInHierarchy()) {
        splash->StartRoutine(splash->Splash());
    } else {
        splash->isSplashing = false;
        SimplePool::Despawn(splash->Node());
    }
}

}  // namespace game
