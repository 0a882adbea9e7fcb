#pragma once

#include "core/screen/UICanvas.h"

namespace game {

/// The consent popup of the first run: whether the player agrees to personalised ads.
class PopupGDPR : public UICanvas {
public:
    /// 1 once the popup has been shown.
    static constexpr std::string_view kShowGDPR = "showGDPR";
    /// 1 agreed, 2 refused, 0 never answered; read by the ad back end when it starts.
    static constexpr std::string_view kAgreeGDPR = "agreeGDPR";
    static constexpr int kAgreed = 1;
    static constexpr int kRefused = 2;

    /// True when the popup was shown on an earlier run; otherwise marks it shown, opens it and answers false.
    bool IsChecked();
    void OnClickAgree();
    void OnClikNoAgree();
};

}  // namespace game
