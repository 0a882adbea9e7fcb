#pragma once

#include <memory>
#include <string>

#include "core/PlatformTypes.h"
#include "core/flow/FSMAction.h"
#include "platform/scene/Component.h"
#include "platform/scene/Ref.h"

namespace game {

/// A side button of the level that slides in when the countdown or a revive begins and out at the level's end. Its
/// first use in the player's life is free; every later one needs a rewarded video.
class Bonus : public platform::Component {
public:
    /// Every side button asks for its videos under this placement, whatever its kind.
    static constexpr const char* kPlacement = "video_reward_revive";
    /// Game seconds of a slide.
    static constexpr float kSlideSeconds = 0.3f;

    platform::Ref<platform::Button> button;
    float hideX = 300.f;  ///< Anchored x, canvas units, out of sight.
    float showX = 100.f;  ///< Anchored x in sight.

    /// Slides in.
    virtual void Show();
    virtual void OnStart() = 0;
    virtual void OnEnd() = 0;
    /// The grant.
    virtual void Apply() = 0;
    /// Part of the stored use flag's key.
    virtual std::string GetId() const = 0;

    /// Slides out.
    void Hide();
    /// A free use, or a video first.
    void OnClickBtn();
    /// Shows the video mark exactly when the next use needs a video.
    void SetupAds();
    bool IsAds() const { return isAds; }
    /// Marks this kind as used.
    void SetAds();

protected:
    void Start() override;
    /// The button's first child: the mark of a use that needs a video.
    platform::GameObject* VideoMarker() const;

    platform::Ref<platform::RectTransform> rectTransform;
    bool isAds = false;

private:
    /// Enters the pre-start and revive states.
    class BonusPreStart : public FSMAction {
    public:
        BonusPreStart(FSMState& owner, Bonus& bonus) : FSMAction(owner), bonus(&bonus) {}
        void OnEnter() override;

    private:
        platform::Ref<Bonus> bonus;
    };
    /// Enters the end-game state.
    class BonusEndGame : public FSMAction {
    public:
        BonusEndGame(FSMState& owner, Bonus& bonus) : FSMAction(owner), bonus(&bonus) {}
        void OnEnter() override;

    private:
        platform::Ref<Bonus> bonus;
    };

    void SlideTo(float x);

    std::unique_ptr<BonusPreStart> preStartAction;
    std::unique_ptr<BonusPreStart> reviveAction;
    std::unique_ptr<BonusEndGame> endGameAction;
};

}  // namespace game
