/*
 * Kills the player on entering an area and bars the characters who enter from turning into
 * zombies. Separately, it hooks two handlers into the game's pre-start and revive states, which
 * move a blocking collider to the default layer on entry and back to its own layer on exit. The
 * handlers belong to this component but are registered with the states, so they are added on
 * waking and must be taken out again on destruction.
 */
#include "weapons/breakable/ZombieDisabler.h"

#include <bit>

#include "characters/Character.h"
#include "core/Layers.h"
#include "core/flow/FSMState.h"
#include "core/flow/GameFSM.h"
#include "core/flow/GameManager.h"
#include "platform/physics/Collider.h"
#include "platform/scene/GameObject.h"

namespace game {

void ZombieDisabler::ObstacleHandler::OnEnter() {
    if (blocker) blocker->Node().SetLayer(layers::kDefault);
}

// A mask of 256 has a bit width of 9 and so gives layer 8. A zero mask names no layer, and the
// blocker then stays where it is.
void ZombieDisabler::ObstacleHandler::OnExit() {
    // The layer whose bit the mask holds: the whole part of its base-2 logarithm.
    if (blocker && blockerMask != 0) blocker->Node().SetLayer(int(std::bit_width(blockerMask)) - 1);
}

void ZombieDisabler::Awake() {
    GameManager* root = GameManager::Instance();
    if (!blocker || !root) return;
    gameRoot = root;
    GameFSM& states = root->GameStateController();
    if (FSMState* preStart = states.prepareStartGameState) {
        // The handler copies the blocker and the mask, so changing either field after waking does
        // not reach it.
        preStartAction = std::make_unique<ObstacleHandler>(*preStart, blocker, blockerMask);
        preStart->AddAction(*preStartAction);
    }
    if (FSMState* revive = states.reviveGameState) {
        reviveAction = std::make_unique<ObstacleHandler>(*revive, blocker, blockerMask);
        revive->AddAction(*reviveAction);
    }
}

void ZombieDisabler::OnDestroy() {
    // The states belong to the game root, which may have gone first when the application ends.
    if (!gameRoot) return;
    // Must happen before the handlers are freed with this component, or the states would go on
    // calling destroyed objects.
    if (preStartAction) preStartAction->GetOwner().RemoveAction(*preStartAction);
    if (reviveAction) reviveAction->GetOwner().RemoveAction(*reviveAction);
}

void ZombieDisabler::OnTriggerEnter(platform::Collider& other) {
    // The collider hit may sit on a child, so the tag and the character are looked up at the top
    // of its hierarchy.
    platform::GameObject& root = other.Node().Root();
    if (root.tag != tags::kPlayer) return;
    Character* character = root.Get<Character>();
    if (!character) return;
    if (character->IsPlayer()) character->Die(nullptr);
    character->SetCanTurnToZombie(false);
}

}  // namespace game
