#pragma once

#include "core/PlatformTypes.h"
#include "platform/render/RenderSettings.h"
#include "platform/scene/Component.h"
#include "platform/scene/Ref.h"

namespace game {

class TweenFillAmount;
enum class LevelResult : int32_t;

/// The panel's vision button: one rewarded video shows the enemies through walls until the level ends.
class VisionButton : public platform::Component {
public:
    static constexpr const char* kPlacement = "video_vision";
    static constexpr const char* kSuggestionKey = "VisionSuggestion";
    /// Game seconds on the hint's clock when the button shows, so that the hand first shows a minute later.
    static constexpr float kFirstHintClock = -15.f;

    platform::RenderPipelinePtr defaultAsset;
    platform::RenderPipelinePtr eyeAsset;
    platform::Ref<TweenFillAmount> imageTween;
    platform::Ref<platform::GameObject> suggestHand;
    bool showSuggestion = true;
    float current_time = 0.f;
    bool IsVisionActive = false;

    /// Ignored while the vision lasts.
    void Apply();
    /// At every level end: the vision ends.
    void HideEnemies();

private:
    void Start() override;
    void OnEnable() override;
    void Update() override;
};

}  // namespace game
