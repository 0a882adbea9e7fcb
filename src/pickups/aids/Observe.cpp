/*
 * Picks a compass marker's colour by comparing sides. The level's player role and the observed
 * character's role each go through `IsEvil`, and equal answers mean green. The compass calls
 * `SetColor` on each late update for living characters.
 */
#include "pickups/aids/Observe.h"

#include "characters/Character.h"
#include "core/level/LevelManager.h"
#include "platform/scene/GameObject.h"
#include "platform/widgets/Graphic.h"

namespace game {

namespace {
const platform::Color kFriendColor{0.f, 1.f, 0.f, 1.f};
const platform::Color kFoeColor{1.f, 0.f, 0.f, 1.f};
}  // namespace

bool Observe::IsEvil(Role role) {
    return role == Role::NextBot || role == Role::RangedZombie;
}

platform::Graphic* Observe::Image() {
    // A failed lookup is not remembered, so the next call tries again.
    if (!image) image = Node().Get<platform::Graphic>();
    return image.Get();
}

void Observe::SetColor() {
    platform::Graphic* marker = Image();
    const Character* observed = character.Get();
    const LevelManager* level = LevelManager::Instance();
    if (!marker || !observed || !level) return;
    // Two evil roles match just as two others do: a `NextBot` player sees a `RangedZombie` in
    // green.
    const bool sameSide = IsEvil(level->playerRole) == IsEvil(observed->GetRole());
    marker->color = sameSide ? kFriendColor : kFoeColor;
}

}  // namespace game
