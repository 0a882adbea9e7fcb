/*
 * Moves a hand along a looping path while this object is active; the first movement input switches
 * the object off.
 */
#include "ui/ingame/TutHand.h"

#include "core/input/InputManager.h"
#include "platform/scene/GameObject.h"
#include "platform/tween/Tweens.h"

namespace game {

void TutHand::OnEnable() {
    // Positions are kept for later enables, so points that move afterwards do not change the path.
    if (paths.empty()) {
        for (const auto& point : listTransPoint) {
            if (point) paths.push_back(point->Position());
        }
    }
    if (!transHands || paths.empty()) return;
    // Ends the tween of an earlier enable, which `OnDisable` only rewinds.
    tween.Kill();
    tween = platform::tween::Path(*transHands, paths, kTraceSeconds)
                .SetEase(platform::Ease::Linear)
                .SetLoops(-1, platform::LoopType::Restart);
}

void TutHand::Update() {
    if (InputManager::GetMoveInput() != platform::Vec2(0.f)) Node().SetActive(false);
}

void TutHand::OnDisable() {
    tween.Rewind();
}

}  // namespace game
