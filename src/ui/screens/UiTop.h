#pragma once

#include <vector>

#include "core/PlatformTypes.h"
#include "core/data/TypeItem.h"
#include "platform/scene/Component.h"
#include "platform/scene/Ref.h"
#include "platform/tween/Tween.h"

namespace game {

/// The top bar: the coin count, which counts up when coins come in, and up to three key marks.
class UiTop : public platform::Component {
public:
    /// Seconds of the coin count-up, of the punch up and back, and its scale; the key group's drop.
    static constexpr float kCountSeconds = 0.3f;
    static constexpr float kPunchUpSeconds = 0.1f;
    static constexpr float kPunchBackSeconds = 0.05f;
    static constexpr float kPunchScale = 1.4f;
    static constexpr float kKeyDropY = -50.f;
    static constexpr float kKeyRestY = 135.f;
    static constexpr float kKeyMoveSeconds = 1.f;
    static constexpr int kKeyMarks = 3;

    platform::Ref<platform::Text> txtGold;
    platform::Ref<platform::Button> btnSetting;
    platform::Ref<platform::GameObject> transCoin;
    std::vector<platform::Ref<platform::SpriteImage>> listImgKeys;
    platform::Ref<platform::RectTransform> objKey;

    /// The coin count at once.
    void UpdateUiGold(TypeItem type);
    /// Full marks for the held keys, at most three; with `isAni` the key group drops into view and back.
    void UpdateLayoutKey(bool isAni);
    /// The refresh that the player data service raises: keys with their drop, coins with the count-up and a punch.
    void UpdateUIHaveAnim(TypeItem type);
    void SetTextCoin(int coin);
    void PlayAnimationScale(platform::GameObject& target);
    void OnClickBtnSetting() {}

private:
    /// Joins the player data service's refresh; its call checks this bar's handle, so it outlives the bar harmlessly.
    void Start() override;

    platform::Tween tweenCoin;
    int tmpCoin = 0;
};

}  // namespace game
