/*
 * Slides heading marks along a strip between two boundary objects. Each late update stores the
 * target's forward in `targetForwardXY`, and `Place` then measures every mark against it, so that
 * field must be refreshed before any mark is placed. Observed markers stay registered while their
 * character is dead and are merely switched off.
 */
#include "pickups/aids/Compass.h"

#include <algorithm>

#include "characters/Character.h"
#include "pickups/aids/Observe.h"
#include "platform/render/Camera.h"
#include "platform/scene/GameObject.h"

namespace game {

namespace {
/// South on the ground plane, as (x, z).
const platform::Vec2 kSouth{0.f, -1.f};
}  // namespace

void Compass::Awake() {
    Slot& slot = platform::AppState<Slot>();
    // The slot is shared by the whole application, so a later compass destroys its own object and
    // leaves the first in force.
    if (slot.instance && slot.instance.Get() != this) {
        platform::Destroy(Node());
        return;
    }
    slot.instance = this;
}

void Compass::Start() {
    // Without a main camera `target` keeps its present value; while it is null, `LateUpdate` moves
    // nothing.
    if (platform::Camera* main = platform::Camera::Main()) target = main->Node();
}

void Compass::RegisterObserve(Observe& observe) {
    observes.emplace_back(observe);
}

void Compass::RemoveObserve(Observe& observe) {
    std::erase_if(observes, [&](const platform::Ref<Observe>& entry) { return entry.Get() == &observe; });
}

void Compass::ClearAllObserve() {
    for (const platform::Ref<Observe>& entry : observes) {
        if (Observe* marker = entry.Get()) platform::Destroy(marker->Node());
    }
    observes.clear();
}

float Compass::StripShare(float degrees) {
    // -180 gives 0, straight ahead gives 0.5, 90 gives 0.75 and 180 gives 1; anything beyond is
    // held at the ends.
    return platform::Clamp01((degrees + 180.f) / 360.f);
}

void Compass::Place(platform::GameObject& mark, const platform::Vec2& direction) const {
    if (!boundaries[0] || !boundaries[1]) return;
    const float degrees = platform::SignedAngle(targetForwardXY, direction);
    mark.SetPosition(platform::Lerp(boundaries[0]->Position(), boundaries[1]->Position(), StripShare(degrees)));
}

void Compass::LateUpdate() {
    if (!target) return;
    const platform::Vec3 forward = target->Forward();
    targetForwardXY = {forward.x, forward.z};
    if (SouthMark) Place(*SouthMark, kSouth);
    for (const platform::Ref<Observe>& entry : observes) {
        Observe* marker = entry.Get();
        if (!marker) continue;
        const Character* observed = marker->character.Get();
        // The entry is kept, so the marker comes back by itself once its character is alive again.
        if (!observed || !observed->IsAlive()) {
            marker->Node().SetActive(false);
            continue;
        }
        marker->Node().SetActive(true);
        // Recoloured every frame, so a change of role on either side shows at once.
        marker->SetColor();
        if (marker->target) {
            const platform::Vec3 facing = marker->target->Forward();
            Place(marker->Node(), {facing.x, facing.z});
        }
    }
}

}  // namespace game
