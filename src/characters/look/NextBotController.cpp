/*
 * Runs a character's picture face from that character's events. `Start` finds the character, picks
 * a face, subscribes and gives the picture its own material; the handlers then start routines that
 * animate this material over game time. Death also hands the picture to physics, and `Restore`
 * takes it back.
 */
#include "characters/look/NextBotController.h"

#include "characters/Character.h"
#include "characters/look/NextBotData.h"
#include "core/data/PlayerDataManager.h"
#include "core/flow/GameManager.h"
#include "core/level/LevelManager.h"
#include "platform/physics/Rigidbody.h"
#include "platform/render/SpriteRenderer.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Time.h"
#include "platform/widgets/Sprite.h"

namespace game {

namespace {
/// Game seconds of each half of the kill flash, and of the blend within it.
constexpr float kFlashHalfSeconds = 0.2f;
// Shorter than the half it sits in, so the full colour is reached at 0.15 s and held for the
// remaining 0.05 s.
constexpr float kFlashBlendSeconds = 0.15f;
/// Game seconds over which the fallen face fades.
constexpr float kFadeSeconds = 0.8f;
/// The push that knocks the face off, away from the killer, and how far above the picture it lands.
constexpr float kKnockImpulse = 10.f;
constexpr float kKnockHeight = 1.5f;
/// The level's characters whose face is the equipped one: the player's own `NextBot`, or else the second.
constexpr size_t kPlayerIndex = 0;
constexpr size_t kStandInIndex = 1;
}  // namespace

void NextBotController::Start() {
    if (image) imageRb = image->Node().Get<platform::Rigidbody>();
    character = Node().GetInParent<Character>();
    ChooseFace();

    // These two events are shared by all characters, so their handlers must check who is meant.
    // The renewal and revive events below belong to this character alone.
    Character::OnDie().Add(this, &NextBotController::OnCharacterDied);
    Character::OnKill().Add(this, &NextBotController::OnCharacterKilled);
    if (character) {
        character->OnRenew.Add(this, [this] { Restore(true); });
        character->OnRevive.Add(this, [this] { Restore(false); });
    }

    // Flash and fade write to the material, so without a copy they would show on every picture
    // sharing it. Until the copy exists, `SetBackColor` and `SetStrength` do nothing.
    if (image && image->GetMaterial()) {
        imgMaterial = image->GetMaterial()->Clone();
        image->SetMaterial(imgMaterial);
    }
    if (character && character->IsPlayer()) SetBackColor(defaultColor);
}

void NextBotController::OnDestroy() {
    Character::OnDie().Remove(this);
    Character::OnKill().Remove(this);
    if (character) {
        character->OnRenew.Remove(this);
        character->OnRevive.Remove(this);
    }
}

// Only one member of the cast wears the equipped face: entry 0 if the player is the `NextBot`,
// otherwise entry 1. The others draw from the shared bag. With three images, a stored id of 3 is
// not listed, so its wearer draws too.
void NextBotController::ChooseFace() {
    const LevelManager* level = LevelManager::Instance();
    if (!level || level->Characters().empty() || !image) return;
    SpritePtr face;
    const int equipped = PlayerDataManager::Instance()->GetEquipNextbot();
    const size_t wearer = level->playerRole == Role::NextBot ? kPlayerIndex : kStandInIndex;
    const auto& cast = level->Characters();
    NextBotData& faces = *GameManager::Instance()->nextBotData;
    // A stored id that the list does not hold (its picture gone, or the store damaged) is worn as none.
    const bool isListed = equipped >= 0 && size_t(equipped) < faces.images.size();
    if (isListed && wearer < cast.size() && cast[wearer] == character.Get()) {
        face = faces.images.at(size_t(equipped));
    } else {
        face = faces.GetRandomImage();
    }
    // With no images to draw from, the picture keeps what it already shows.
    if (face) image->SetTexture(face->texture, face->pixels);
}

void NextBotController::SetBackColor(const platform::Color& color) {
    if (imgMaterial) imgMaterial->SetColor(kBackColorProperty, color);
}

void NextBotController::SetStrength(float strength) {
    if (imgMaterial) imgMaterial->SetFloat(kStrengthProperty, strength);
}

void NextBotController::OnCharacterKilled(Character& killer, Character& /*victim*/) {
    if (&killer != character.Get() || !killer.IsPlayer()) return;
    StartRoutine(Flash());
}

platform::Routine NextBotController::Flash() {
    co_await platform::NextFrame();
    float t = 0.f;
    while (t < kFlashHalfSeconds) {
        t += platform::Time::Delta();
        SetBackColor(platform::Lerp(defaultColor, whiteColor, std::min(t / kFlashBlendSeconds, 1.f)));
        co_await platform::NextFrame();
    }
    // Carries the overshoot into the second half, so the flash keeps its length at low frame
    // rates: a first half ending at 0.23 s starts the second at 0.03 s.
    t -= kFlashHalfSeconds;
    while (t < kFlashHalfSeconds) {
        t += platform::Time::Delta();
        SetBackColor(platform::Lerp(whiteColor, defaultColor, std::min(t / kFlashBlendSeconds, 1.f)));
        co_await platform::NextFrame();
    }
}

void NextBotController::OnCharacterDied(Character& victim, Character* killer) {
    if (&victim != character.Get()) return;
    if (imageRb) {
        imageRb->SetKinematic(false);
        if (killer && image) {
            // Height is dropped to keep the push level. A killer standing towards +x gives an
            // impulse of (-10, 0, 0), applied 1.5 above the picture's position so that it tips as
            // well as slides. Without a killer the face just drops.
            const platform::Vec3 toKiller =
                platform::Normalize(platform::WithY(killer->Node().Position() - victim.Node().Position(), 0.f));
            imageRb->AddForceAtPosition(-toKiller * kKnockImpulse,
                                        image->Node().Position() + platform::kUp * kKnockHeight,
                                        platform::ForceMode::Impulse);
        }
    }
    StartRoutine(Fade());
}

platform::Routine NextBotController::Fade() {
    for (float t = 0.f; t < kFadeSeconds; t += platform::Time::Delta()) {
        SetStrength(t / kFadeSeconds);
        co_await platform::NextFrame();
    }
    // The loop's last step falls short of 1, so the end value is set outright.
    SetStrength(1.f);
}

// Physics lets go before the picture is moved, and its place on the body is its parent's origin,
// unrotated.
void NextBotController::Restore(bool chooseFace) {
    if (imageRb) imageRb->SetKinematic(true);
    if (image) {
        image->Node().SetLocalPosition(platform::Vec3(0.f));
        image->Node().SetLocalRotation(platform::Quat(1.f, 0.f, 0.f, 0.f));
    }
    SetStrength(0.f);
    if (chooseFace) ChooseFace();
}

}  // namespace game
