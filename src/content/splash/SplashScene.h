#pragma once

namespace platform {
class Scene;
}

namespace content {

/// The first scene of a run: the ad service, the start-up shell with its title and loading bar, and the consent
/// popup of the first run.
class SplashScene {
public:
    /// Seconds that the loading bar takes to its hold, however fast the master scene loads.
    static constexpr float kLoadingSeconds = 3.f;

    static void Build(platform::Scene& scene);
};

}  // namespace content
