#pragma once

#include "platform/scene/Application.h"
#include "platform/scene/Component.h"
#include "platform/scene/Event.h"

namespace game {

class Character;

/// The scene's event hub for level-wide facts. The first instance stays; a later one removes itself.
class EventBroker : public platform::Component {
public:
    /// Null when there is none.
    static EventBroker* Instance() { return platform::AppState<Slot>().instance.Get(); }

    /// A weapon hit or a blast: attacker, victim.
    platform::Event<Character&, Character&> OnCombat;
    platform::Event<> OnOpenBigRadar;
    platform::Event<> OnCloseBigRadar;
    platform::Event<> OnPlayerChangeWeapon;
    platform::Event<> OnLetterCollected;
    platform::Event<> OnSideQuestCompleted;
    platform::Event<> OnShowEnemy;
    platform::Event<> OnHideEnemy;
    platform::Event<> OnEnterIngameState;
    platform::Event<> OnExitIngameState;

    void EmitCombatEvent(Character& attacker, Character& victim);
    void EmitOpenBigRadar();
    void EmitCloseBigRadar();
    void EmitPlayerChangeWeaponEvent();
    void EmitLetterCollectedEvent();
    void EmitSideQuestCompleteEvent();
    void EmitShowEnemy();
    void EmitHideEnemy();
    void EmitEnterIngameState();
    void EmitExitIngameState();
    /// At every level load: clears `OnCombat`, `OnOpenBigRadar` and `OnCloseBigRadar`, so that the new level's
    /// objects attach to them afresh. The others keep their listeners.
    void RemoveAllListeners();

private:
    struct Slot {
        platform::Ref<EventBroker> instance;
    };

    void Awake() override;
    void OnDestroy() override;
};

}  // namespace game
