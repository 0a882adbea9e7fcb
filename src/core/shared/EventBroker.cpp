/*
 * Relays game events: each emitter raises its matching event on this broker, passing on just the
 * arguments it was given. Callers reach the broker through one shared slot, which Awake fills.
 */
#include "core/shared/EventBroker.h"

#include "platform/scene/GameObject.h"

namespace game {

void EventBroker::Awake() {
    auto& slot = platform::AppState<Slot>();
    // Nothing here empties the slot by hand, so a later broker takes over only once this reference
    // tests false.
    if (slot.instance) {
        platform::Destroy(Node());
        // Returning before the assignment keeps the slot on the broker that listeners are already
        // attached to.
        return;
    }
    slot.instance = this;
}

void EventBroker::OnDestroy() {}

void EventBroker::EmitCombatEvent(Character& attacker, Character& victim) {
    OnCombat.Raise(attacker, victim);
}

void EventBroker::EmitOpenBigRadar() {
    OnOpenBigRadar.Raise();
}

void EventBroker::EmitCloseBigRadar() {
    OnCloseBigRadar.Raise();
}

void EventBroker::EmitPlayerChangeWeaponEvent() {
    OnPlayerChangeWeapon.Raise();
}

void EventBroker::EmitLetterCollectedEvent() {
    OnLetterCollected.Raise();
}

void EventBroker::EmitSideQuestCompleteEvent() {
    OnSideQuestCompleted.Raise();
}

void EventBroker::EmitShowEnemy() {
    OnShowEnemy.Raise();
}

void EventBroker::EmitHideEnemy() {
    OnHideEnemy.Raise();
}

void EventBroker::EmitEnterIngameState() {
    OnEnterIngameState.Raise();
}

void EventBroker::EmitExitIngameState() {
    OnExitIngameState.Raise();
}

void EventBroker::RemoveAllListeners() {
    OnCombat.Clear();
    OnOpenBigRadar.Clear();
    OnCloseBigRadar.Clear();
}

}  // namespace game
