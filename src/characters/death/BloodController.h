#pragma once

#include <vector>

#include "core/PlatformTypes.h"
#include "platform/scene/Component.h"

namespace game {

/// A pooled blood splash with a ground decal.
class BloodController : public platform::Component {
public:
    platform::Ref<platform::ParticleSystem> bloodSplashFX;
    platform::Ref<platform::GameObject> decal;
    std::vector<platform::Ref<platform::SpriteRenderer>> images;  ///< The decal's sprites.
    float Size = 1.f;                                             ///< Back to 1 after every splash.

    /// Plays on a copy drawn from the pool, placed and parented by the caller.
    void SplashBlood();

private:
    void OnDisable() override;
    platform::Routine Splash();
    platform::Routine FadeDecal();
    void SetDecalAlpha(float alpha);
    static platform::Routine ResumeAfterInterruption(platform::Ref<BloodController> splash);

    bool isSplashing = false;
};

}  // namespace game
