/*
 * Keeps a pool of arrows matched by index to the level's characters: arrow i follows character i.
 * `Start` registers the action with the in-game state; entering that state grows the pool and
 * assigns targets, each update decides which arrows may show and has `Tracker` place them, and
 * leaving hides them. Roles and life are read at each update but targets only on entry, so the
 * order of the characters has to hold while the state lasts.
 */
#include "ui/ingame/UITracker.h"

#include "characters/Character.h"
#include "characters/Role.h"
#include "core/flow/FSMState.h"
#include "core/flow/GameFSM.h"
#include "core/flow/GameManager.h"
#include "core/level/LevelManager.h"
#include "platform/scene/GameObject.h"
#include "ui/ingame/Tracker.h"

namespace game {

void UITracker::Start() {
    GameManager* root = GameManager::Instance();
    if (!root || !root->GameStateController().inGameState) return;
    // It stays for the run: every match of a `NextBot` player gets its arrows.
    trackerAction = std::make_unique<UITrackerAction>(*root->GameStateController().inGameState, *this);
    root->GameStateController().inGameState->AddAction(*trackerAction);
}

void UITracker::UITrackerAction::OnEnter() {
    const LevelManager* level = LevelManager::Instance();
    if (!level || !uiTracker || !uiTracker->tracker) return;
    player = level->Player();
    const auto& cast = level->Characters();
    activeTrackerCount = int(cast.size());
    // After a match with 8 characters, one with 5 uses the first 5 arrows; the other 3 stay
    // hidden, as `OnExit` left them.
    while (int(trackers.size()) < activeTrackerCount) {
        trackers.emplace_back(uiTracker->tracker.Instantiate(&uiTracker->Node()));
    }
    for (int i = 0; i < activeTrackerCount; ++i) {
        Tracker* arrow = trackers[size_t(i)].Get();
        const Character* target = cast[size_t(i)].Get();
        if (!arrow) continue;
        arrow->SetCenterObject(player ? &player->Node() : nullptr);
        arrow->SetTrackingTarget(target ? &target->Node() : nullptr);
        if (target) arrow->Node().name = target->Node().name;
    }
}

void UITracker::UITrackerAction::OnUpdate() {
    const LevelManager* level = LevelManager::Instance();
    if (!level) return;
    const auto& cast = level->Characters();
    // The second bound covers a cast that has become shorter since `OnEnter`.
    for (int i = 0; i < activeTrackerCount && i < int(cast.size()); ++i) {
        Tracker* arrow = trackers[size_t(i)].Get();
        const Character* target = cast[size_t(i)].Get();
        if (!arrow) continue;
        if (player && player->GetRole() != Role::NextBot) {
            arrow->Node().SetActive(false);
        } else if (target && target == player.Get()) {
            continue;
        } else if (!target || !target->IsAlive() || !target->CanDie() || target->GetRole() == Role::NextBot) {
            arrow->Node().SetActive(false);
        } else if (player && glm::dot(target->Node().Position() - player->Node().Position(),
                                      target->Node().Position() - player->Node().Position()) > kMaxSquaredDistance) {
            // The dot product of the offset with itself is the squared distance, which saves a
            // square root. An offset of (30, 0, 30) gives 1800 and hides the arrow; (30, 0, 20)
            // gives 1300 and passes.
            arrow->Node().SetActive(false);
        } else {
            // Activation comes first because `Tracker::OnUpdate` has the last word: it switches
            // the arrow off again when the target is on screen.
            arrow->Node().SetActive(true);
            arrow->OnUpdate();
        }
    }
}

void UITracker::UITrackerAction::OnExit() {
    for (int i = 0; i < activeTrackerCount && i < int(trackers.size()); ++i) {
        if (trackers[size_t(i)]) trackers[size_t(i)]->Node().SetActive(false);
    }
}

}  // namespace game
