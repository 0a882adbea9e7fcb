/*
 * Colours an overhead health bar once and then keeps its fill, facing and visibility current.
 * `Init` sets the colour and records in `isPlayer` whether the character is the player; `Update`
 * reads that flag to keep the player's own bar hidden, so `Init` has to come first.
 */
#include "ui/ingame/WorldspaceHealthBar.h"

#include "characters/Character.h"
#include "characters/Health.h"
#include "core/level/EnumUti.h"
#include "core/level/LevelManager.h"
#include "platform/render/Camera.h"
#include "platform/scene/GameObject.h"
#include "platform/widgets/SpriteImage.h"

namespace game {

void WorldspaceHealthBar::Init(Character& character) {
    isPlayer = character.IsPlayer();
    const LevelManager* level = LevelManager::Instance();
    // With no level at hand the character's role is compared with itself.
    const Role playerRole = level ? level->playerRole : character.GetRole();
    if (healthBarImage) {
        healthBarImage->color = EnumUti::IsAlly(character.GetRole(), playerRole) ? kAllyColor : kEnemyColor;
    }
}

void WorldspaceHealthBar::Update() {
    platform::GameObject* pivot = healthBarPivot.Get();
    if (!pivot) return;
    if (isPlayer) {
        pivot->SetActive(false);
        return;
    }
    const Health* bar = health.Get();
    if (!bar) return;
    // A maximum of 0 gives an empty bar instead of a division by zero; 30 of 120 gives 0.25.
    const float fill = bar->MaxHealth > 0.f ? bar->CurrentHealth() / bar->MaxHealth : 0.f;
    if (healthBarImage) healthBarImage->SetFillAmount(fill);
    if (const platform::Camera* camera = platform::Camera::Main()) pivot->LookAt(camera->Node().Position());
    if (hideFullHealthBar) pivot->SetActive(fill > 0.f && fill < 1.f);
}

}  // namespace game
