#pragma once

#include <array>
#include <optional>
#include <vector>

#include "core/shared/Singleton.h"
#include "platform/outside/StoreReview.h"
#include "platform/scene/Routine.h"
#include "platform/widgets/Sprite.h"

namespace platform {
class Button;
class SpriteImage;
}  // namespace platform

namespace game {

/// The rating prompt after a won level: one to five stars; five lead to the store's in-app review.
class PopupRateGame : public Singleton<PopupRateGame> {
public:
    static constexpr SingletonAttribute kSingleton{"Popup/PopupRateGame", true};
    /// Set to 1 by confirming; the level-end screens read it.
    static constexpr std::string_view kShowRate = "showRate";
    static constexpr int kStarCount = 5;
    /// Seconds that the waiting overlay allows the review.
    static constexpr float kReviewWaitSeconds = 15.f;

    platform::Ref<platform::Button> btnConfirm;
    platform::Ref<platform::Button> btnNoThanks;
    /// Left to right.
    std::vector<platform::Ref<platform::Button>> listBtnStar;
    /// Entry 0 an empty star, entry 1 a full one.
    std::array<platform::SpritePtr, 2> listSprStar;
    std::vector<platform::Ref<platform::SpriteImage>> listImgStar;

    /// Set by `Show`, and never cleared.
    bool IsShow() const { return isShow; }
    /// The chosen number of stars; 0 none.
    int Star() const { return star; }

    void Show();
    void Confirm();
    /// Deactivates the prompt.
    void Hide();
    /// `index` from 1 to 5.
    void OnClickStar(int index);
    platform::Routine RequestForReview();

protected:
    void OnAwake() override;
    void Start() override;

private:
    void PlayButtonSound();

    bool isShow = false;
    int star = 0;
    std::optional<platform::ReviewInfo> reviewInfo;
};

}  // namespace game
