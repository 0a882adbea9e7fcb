#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "core/PlatformTypes.h"
#include "core/flow/FSMAction.h"
#include "platform/scene/Component.h"
#include "platform/scene/Ref.h"
#include "platform/tween/Sequence.h"

namespace game {

class Character;

/// The kill-streak banner of the in-level panel: praise for a kill, louder praise for kills in one frame.
class Congratulation : public platform::Component {
public:
    /// Praise for one kill; also the index of its clip.
    enum class SingleKill : int32_t { GOOD = 0, GREAT = 1, PERFECT = 2, TOTAL = 3 };
    /// Kills in quick succession; also the index of its clip.
    enum class MultiKill : int32_t { DOUBLE_KILL = 0, MULTI_KILL = 1, ULTRA_KILL = 2 };

    /// Counts the player's kills of each frame while its state lasts, and shows the banner after the frame.
    class CongratulationAction : public FSMAction {
    public:
        CongratulationAction(FSMState& owner, Congratulation& banner) : FSMAction(owner), banner(&banner) {}
        void OnEnter() override;
        void OnLateUpdate() override;
        void OnExit() override;

        float frameCountOfLastKill = -1.f;
        int currentFrameKill = 0;
        platform::Sequence sequence;

    private:
        void OnKill(Character& killer, Character& victim);

        platform::Ref<Congratulation> banner;
        bool isListening = false;
        bool isCountedThisFrame = false;
    };

    std::vector<SpritePtr> singleKillSprites;
    std::vector<SpritePtr> multiKillSprites;
    platform::Ref<platform::GameObject> imageHolder;
    platform::Ref<platform::SpriteImage> image;
    std::unique_ptr<CongratulationAction> action;

    /// The banner for `kills` kills in one frame.
    void ShowBanner(int kills, platform::Sequence& sequence);
};

}  // namespace game
