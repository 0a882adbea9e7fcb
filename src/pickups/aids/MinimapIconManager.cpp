/*
 * Colours and scales one character's icon in answer to events. Role changes and deaths are
 * announced for all characters, so those handlers first compare the subject with `character`; the
 * show and hide events concern every icon. The sprite's colour is itself the state: `OnHideEnemy`
 * reads it to tell whether this icon was revealed.
 */
#include "pickups/aids/MinimapIconManager.h"

#include "characters/Character.h"
#include "core/level/EnumUti.h"
#include "core/level/LevelManager.h"
#include "core/shared/EventBroker.h"
#include "platform/render/SpriteRenderer.h"
#include "platform/scene/GameObject.h"

namespace game {

void MinimapIconManager::Awake() {
    sprite = Node().Get<platform::SpriteRenderer>();
    character = Node().GetInParent<Character>();
    Character::OnRoleChanged().Add(this, &MinimapIconManager::OnRoleChanged);
    Character::OnDie().Add(this, &MinimapIconManager::OnDie);
    if (EventBroker* broker = EventBroker::Instance()) {
        broker->OnShowEnemy.Add(this, &MinimapIconManager::OnShowEnemy);
        broker->OnHideEnemy.Add(this, &MinimapIconManager::OnHideEnemy);
    }
}

void MinimapIconManager::OnDestroy() {
    // Handlers are registered with `this` as their key, so they must be taken off before the icon
    // is gone.
    Character::OnRoleChanged().Remove(this);
    Character::OnDie().Remove(this);
    if (EventBroker* broker = EventBroker::Instance()) {
        broker->OnShowEnemy.Remove(this);
        broker->OnHideEnemy.Remove(this);
    }
}

bool MinimapIconManager::IsFriendly() const {
    const Character* owner = character.Get();
    // An icon without a character counts as friendly, which keeps `OnShowEnemy` from revealing it.
    // Without a level, anyone but the player counts as not friendly.
    if (!owner || owner->IsPlayer()) return true;
    const LevelManager* level = LevelManager::Instance();
    return level && EnumUti::IsAlly(owner->GetRole(), level->playerRole);
}

// The role argument is unused: `IsFriendly` asks the character, so `GetRole` must already return
// the new role when the event is raised.
void MinimapIconManager::OnRoleChanged(Character& changed, Role) {
    if (&changed != character.Get()) return;
    if (changed.IsPlayer()) {
        SetColor(kPlayerColor);
        Node().SetLocalScale(platform::Vec3(kPlayerScale));
        return;
    }
    Node().SetLocalScale(platform::Vec3(kOtherScale));
    SetColor(IsFriendly() ? kAllyColor : kHiddenColor);
}

void MinimapIconManager::OnDie(Character& victim, Character*) {
    if (&victim == character.Get()) SetColor(kHiddenColor);
}

void MinimapIconManager::OnShowEnemy() {
    // The dead are not revealed: their icon went out with them.
    const Character* owner = character.Get();
    if (!owner || !owner->IsAlive() || IsFriendly()) return;
    SetColor(kEnemyColor);
}

void MinimapIconManager::OnHideEnemy() {
    // Only the exact reveal colour is cleared, which leaves the player's yellow, allies' green and
    // already hidden icons alone. Painting a revealed icon any other colour would make it miss
    // this step.
    if (sprite && sprite->GetColor() == kEnemyColor) SetColor(kHiddenColor);
}

void MinimapIconManager::SetColor(const platform::Color& color) {
    if (sprite) sprite->SetColor(color);
}

}  // namespace game
