/*
 * Each frame a hole tests the level's living characters against its catch area and hands those
 * inside to its partner, which runs the whole trip: a jump down into the catching hole, a shift to
 * the partner's centre and a jump out to the landing point. The list of characters in transit is
 * shared by all holes, while `transits` holds the sequences that this hole runs, so that its
 * destruction can cut them short. Both a finished and a broken trip end in `Land`, which undoes
 * what `Teleport` switched off.
 */
#include "pickups/props/TeleportationHole.h"

#include <algorithm>

#include "characters/Character.h"
#include "characters/CharacterAction.h"
#include "core/audio/SoundManager.h"
#include "core/flow/GameManager.h"
#include "core/level/LevelManager.h"
#include "pickups/popup/BodyAnimator.h"
#include "platform/audio/AudioSource.h"
#include "platform/physics/Collider.h"
#include "platform/scene/Application.h"
#include "platform/scene/GameObject.h"
#include "platform/tween/Tweens.h"

namespace game {

namespace {

// The part that shrinks and grows; a character without one is scaled whole.
platform::GameObject& ScaledPart(Character& character) {
    platform::GameObject* scaled = character.ScaleObject();
    return scaled ? *scaled : character.Node();
}

void SetJumping(Character& character, bool jumping) {
    if (jumping) body_animator::Trigger(character, CharacterAction::Jump);
    body_animator::Bool(character, CharacterAction::Jumping, jumping);
}

void SetColliderEnabled(Character& character, bool enabled) {
    if (platform::CharacterController* controller = character.GetCharacterController()) controller->SetEnabled(enabled);
}

}  // namespace

// One list for the application rather than one per hole, so that each hole knows whom the others
// are carrying.
TeleportationHole::Teleporting& TeleportationHole::Shared() {
    return platform::AppState<Teleporting>();
}

// A pair needs its link set on one side only: a partner without a link is pointed back here, and
// one already linked keeps its own.
void TeleportationHole::Awake() {
    if (TeleportationHole* partner = connectedHole.Get(); partner && !partner->connectedHole) {
        partner->connectedHole = this;
    }
}

void TeleportationHole::Update() {
    const GameManager* root = GameManager::Instance();
    if ((root && root->IsLevelLoading()) || !connectedHole || !portalCollider || !holeCenter) return;
    const LevelManager* level = LevelManager::Instance();
    if (!level) return;
    const platform::Bounds area = portalCollider->WorldBounds();
    const float catchHeight = portalCollider->Node().Position().y;
    for (const platform::Ref<Character>& body : level->Characters()) {
        Character* character = body.Get();
        if (!character || !character->IsAlive()) continue;
        // The character's own height is left out, so one in the air above the hole is caught as
        // well.
        if (!area.Contains(platform::WithY(character->Node().Position(), catchHeight))) continue;
        connectedHole->Teleport(character, holeCenter->Position());
    }
}

void TeleportationHole::Teleport(Character* character, const platform::Vec3& from) {
    if (!character) return;
    std::vector<platform::Ref<Character>>& teleporting = Shared().teleporting;
    // `Update` offers a character again in each frame that it spends over the catching hole, so
    // this test keeps it to one trip.
    if (std::ranges::any_of(teleporting, [&](const platform::Ref<Character>& in) { return in.Get() == character; })) {
        return;
    }
    teleporting.emplace_back(character);

    const platform::Vec3 landing =
        positionAfterTeleportation ? positionAfterTeleportation->Position() : Node().Position();
    const platform::Vec3 centre = holeCenter ? holeCenter->Position() : Node().Position();
    character->BeginReTransform();
    // The tweens move the body directly and sink it below the hole's centre, so its controller
    // stays off until `Land`.
    SetColliderEnabled(*character, false);
    SetJumping(*character, true);

    platform::GameObject& body = character->Node();
    const bool shrinks = !character->IsPlayer();
    // The callbacks hold references, not plain pointers, because the character or the hole may be
    // gone when they run.
    platform::Ref<Character> traveller = character;
    platform::Sequence sequence = platform::tween::Sequence(*this);
    // A catching centre at height 0 makes this jump end at -2.5.
    sequence.Append(
        platform::tween::Jump(body, from - platform::Vec3(0.f, kSinkDepth, 0.f), kJumpHeight, 1, kJumpTime));
    // Joined to the jump, so both start together; the shrinking takes 0.4 of the 0.5 seconds, and
    // the body has vanished before it is shifted to the partner.
    if (shrinks) {
        sequence.Join(platform::tween::Scale(ScaledPart(*character), 0.f, kShrinkTime)
                          .SetEase(platform::Ease::InCubic)
                          .OnComplete([traveller] {
                              if (Character* shrunk = traveller.Get()) shrunk->SetCanDie(false);
                          }));
    }
    platform::Ref<TeleportationHole> self = this;
    sequence.AppendCallback([self, traveller, centre, landing] {
        Character* arriving = traveller.Get();
        if (!arriving || !self) return;
        SoundManager* sound = SoundManager::Instance();
        platform::AudioSource* source = self->audioSource.Get();
        if (sound && source) sound->PlayFxSound(SoundManager::Other::TeleportIn, *source);
        // Across from the hole's centre, height from the landing point: a centre of (4, 0, 7) and
        // a landing of (6, 1, 7) put the body at (4, 1, 7) before the second jump.
        arriving->Node().SetPosition({centre.x, landing.y, centre.z});
        if (sound && source) sound->PlayFxSound(SoundManager::Other::TeleportOut, *source);
        SetJumping(*arriving, false);
    });
    sequence.Append(platform::tween::Jump(body, landing, kJumpHeight, 1, kJumpTime));
    if (shrinks) {
        sequence.Join(platform::tween::Scale(ScaledPart(*character), 1.f, kGrowTime).SetEase(platform::Ease::OutCubic));
    }
    sequence.OnComplete([self, traveller] {
        if (!self) return;
        std::erase_if(self->transits, [&](const Transit& transit) { return transit.character == traveller; });
        if (Character* landed = traveller.Get()) self->Land(*landed);
    });
    transits.push_back({traveller, sequence});
}

void TeleportationHole::Land(Character& character) {
    // Entries whose character is gone are swept out too, as they get no landing of their own.
    std::erase_if(Shared().teleporting,
                  [&](const platform::Ref<Character>& in) { return !in || in.Get() == &character; });
    SetColliderEnabled(character, true);
    character.SetCanDie(true);
    character.EndReTransform();
}

void TeleportationHole::OnDestroy() {
    if (platform::Application::Current().IsQuitting()) return;
    // Moved out of the member first, so that nothing called in the loop can change the list being
    // walked.
    std::vector<Transit> running = std::move(transits);
    transits.clear();
    for (Transit& transit : running) {
        // Killed before the character is restored, or the tweens would go on moving and scaling
        // it.
        transit.sequence.Kill();
        Character* character = transit.character.Get();
        if (!character) continue;
        SetJumping(*character, false);
        // The kill can catch the scale anywhere between 0 and 1, so full size is set outright.
        if (!character->IsPlayer()) ScaledPart(*character).SetLocalScale(platform::kOne);
        Land(*character);
    }
    // The loop skips `Land` for characters that are gone, so their entries are removed here.
    std::erase_if(Shared().teleporting, [](const platform::Ref<Character>& in) { return !in; });
}

}  // namespace game
