#pragma once

#include "platform/render/RenderSettings.h"
#include "platform/scene/Routine.h"
#include "ui/bonus/Bonus.h"

namespace game {

/// See-through vision for a while: the enemies show through walls for `kSeconds`.
class EyeBonus final : public Bonus {
public:
    static constexpr float kSeconds = 10.f;
    /// The icon's colour while the vision lasts.
    static constexpr platform::Color kUsedTint{0.2f, 0.2f, 0.2f, 1.f};

    platform::Ref<platform::SpriteImage> imgIcon;
    platform::Ref<platform::Text> txtTime;
    platform::RenderPipelinePtr defaultAsset;
    platform::RenderPipelinePtr eyeAsset;
    bool isActive = false;
    float time = 0.f;  ///< Seconds of vision left.

    /// Also ready for another use: the icon bright, the clock hidden, the button enabled.
    void Show() override;
    void OnStart() override { Show(); }
    void OnEnd() override;
    void Apply() override;
    std::string GetId() const override { return "Eye"; }

private:
    void SetActive(bool isOn);
    platform::Routine CountDown();

    platform::Task countDown;
};

}  // namespace game
