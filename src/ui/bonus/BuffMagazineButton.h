#pragma once

#include "core/PlatformTypes.h"
#include "platform/scene/Component.h"
#include "platform/scene/Ref.h"

namespace game {

/// The panel's magazine button: one rewarded video makes the player's gun hold more, and fills it.
class BuffMagazineButton : public platform::Component {
public:
    static constexpr const char* kPlacement = "video_buff_magazine";
    static constexpr const char* kSuggestionKey = "BuffMagazineSuggestion";
    /// Game seconds on the hint's clock when the button shows, so that the hand first shows half a minute later.
    static constexpr float kFirstHintClock = 15.f;
    /// The magazine grows by this share of its size, by at most `kMaxExtraBullets`.
    static constexpr float kGrowth = 0.4f;
    static constexpr int kMaxExtraBullets = 10;

    platform::Ref<platform::GameObject> suggestHand;
    bool showSuggestion = true;
    float current_time = 0.f;

    /// The bigger magazine of one of `size` bullets.
    static int BiggerMagazine(int size);
    void Apply();

private:
    void Start() override;
    void OnEnable() override;
    void Update() override;
};

}  // namespace game
