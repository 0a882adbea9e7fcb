/*
 * Makes characters leave fading footprints after they have walked through a puddle. Each physics
 * step finds the living characters inside and starts or restarts a footprint routine for them,
 * recorded in one application-wide list that the puddles share. The routine runs on the character,
 * prints only while the character is outside the puddle that started it, and ends after the effect
 * time. Each print comes from a pool, fades through a tween and goes back to the pool when its
 * fade completes. Destroying a puddle stops the routines it holds and drops their entries.
 */
#include "weapons/breakable/Puddle.h"

#include <algorithm>
#include <deque>
#include <memory>

#include "characters/Character.h"
#include "core/level/LevelManager.h"
#include "core/shared/SimplePool.h"
#include "platform/render/SpriteRenderer.h"
#include "platform/scene/Application.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Scene.h"
#include "platform/scene/Time.h"
#include "platform/tween/Ease.h"
#include "platform/tween/Tween.h"
#include "platform/tween/Tweens.h"

namespace game {

namespace {

/// World units from a character's middle to a footprint.
constexpr float kFootOffset = 0.5f;

}  // namespace

size_t Puddle::EffectingCount() {
    return platform::AppState<Shared>().effectingCharacters.size();
}

// The area is the axis-aligned box around the sprite, edges included, so a turned sprite covers
// more ground than its picture shows. Without a sprite nothing is inside.
bool Puddle::Contains(const Character& character) const {
    const platform::SpriteRenderer* sprite = puddleSprite.Get();
    if (!sprite) return false;
    // The character is taken at the puddle's height, so only the ground plane counts.
    const platform::Bounds area = sprite->WorldBounds();
    const platform::Vec3 at = character.Node().Position();
    return at.x >= area.min.x && at.x <= area.max.x && at.z >= area.min.z && at.z <= area.max.z;
}

// Restarting at each physics step inside keeps the routine's clock near zero, so the effect time
// really counts from the last step inside. Leaving at second 3 with an effect time of 8 gives
// prints until about second 11.
void Puddle::FixedUpdate() {
    const LevelManager* level = LevelManager::Instance();
    if (!level) return;
    auto& effecting = platform::AppState<Shared>().effectingCharacters;
    for (const platform::Ref<Character>& entry : level->Characters()) {
        Character* character = entry.Get();
        if (!character || !character->IsAlive() || !Contains(*character)) continue;
        const auto found = std::find_if(effecting.begin(), effecting.end(),
                                        [character](const Effecting& held) { return held.character == character; });
        // Stepping in again starts the character's prints over.
        if (found != effecting.end()) {
            // Stopped before its handle is overwritten, so that one character does not have two
            // routines printing at once.
            found->routine.Stop();
            found->routine = character->StartRoutine(Footprints(entry));
            found->puddle = this;
        } else {
            effecting.push_back({entry, character->StartRoutine(Footprints(entry)), this});
        }
    }
}

void Puddle::OnDestroy() {
    // The entries go with the level whose puddles started them.
    std::erase_if(platform::AppState<Shared>().effectingCharacters, [this](Effecting& held) {
        // Kept only if both another puddle and the character still exist. A character who crossed
        // puddle A and then B is held by B, so destroying A leaves those prints running.
        if (held.puddle && held.puddle.Get() != this && held.character) return false;
        held.routine.Stop();
        return true;
    });
}

// Settings are copied into locals before the first wait because the character runs this routine
// and the puddle may go first. Inside the loop the puddle is reached only through `self`, which is
// tested before use.
platform::Routine Puddle::Footprints(platform::Ref<Character> character) {
    const platform::Ref<Puddle> self(this);
    const platform::TemplateOf<platform::SpriteRenderer> print = footprint;
    const float lifeTime = footprintLifeTime;
    const float stepTime = timeBetweenFootStep;
    const float duration = affectTime;
    const float height = Node().Position().y;
    platform::Scene* scene = Node().GetScene();
    const platform::Vec3 baseAngles = print ? print.Prototype().LocalEulerAngles() : platform::Vec3();
    const platform::Color baseColour = print ? print->GetColor() : platform::Color();
    // Shared with the fades, which may end after this routine has.
    auto printed = std::make_shared<std::deque<platform::Ref<platform::GameObject>>>();
    float elapsed = 0.f;
    float nextPrint = 0.f;
    bool isRightFoot = true;
    while (elapsed < duration) {
        elapsed += platform::Time::Delta();
        Character* walker = character.Get();
        if (!walker) co_return;
        const bool isInside = self && self->Contains(*walker);
        // At most one print a frame, alternating sides. With 0.2 seconds between prints the
        // thresholds are 0, 0.2, 0.4 and so on, about 40 over 8 seconds; after a long frame the
        // overdue prints follow one per frame.
        if (print && elapsed > nextPrint && !isInside) {
            platform::Vec3 side = walker->Node().Right();
            if (!isRightFoot) side = -side;
            // Caps the sideways offset: a right vector of length 1 is cut to 0.5, while one
            // already shorter is kept.
            if (platform::Length(side) > kFootOffset) side = platform::Normalize(side) * kFootOffset;
            isRightFoot = !isRightFoot;
            const platform::Vec3 at = walker->Node().Position();
            // The height comes from the puddle, not the walker, so prints lie at the puddle's
            // level even if the character's origin is higher.
            const platform::Vec3 point(at.x + side.x, height + side.y, at.z + side.z);
            platform::GameObject& made =
                SimplePool::Spawn(print, point, platform::Euler(baseAngles + walker->Node().EulerAngles()), true)
                    .Node();
            // The footprint goes with the level it was printed in.
            if (scene) scene->MoveHere(made);
            auto& sprite = made.Require<platform::SpriteRenderer>();
            // A reused print ended its last fade at zero alpha, so its colour has to be restored
            // before the new fade reads its starting value.
            sprite.SetColor(baseColour);
            const platform::Ref<platform::SpriteRenderer> faded(&sprite);
            // The tween holds a weak handle, so a print destroyed midway is simply left alone. The
            // easing starts slowly: from an alpha of 1, about 0.87 is left at half the lifetime.
            platform::tween::To(
                sprite, [faded] { return faded ? faded->GetColor().a : 0.f; },
                [faded](float alpha) {
                    if (!faded) return;
                    platform::Color colour = faded->GetColor();
                    colour.a = alpha;
                    faded->SetColor(colour);
                },
                0.f, lifeTime)
                .SetEase(platform::Ease::InCirc)
                .OnComplete([printed] {
                    // All fades of one routine last equally long and start in queue order, so the
                    // front is the print that has just finished. A restarted routine has a queue
                    // of its own, and older fades go on emptying theirs.
                    if (printed->empty()) return;
                    const platform::Ref<platform::GameObject> oldest = printed->front();
                    printed->pop_front();
                    if (oldest) SimplePool::Despawn(*oldest);
                });
            printed->emplace_back(&made);
            nextPrint += stepTime;
        }
        co_await platform::NextFrame();
    }
}

}  // namespace game
