#pragma once

#include <cstdint>

#include "platform/scene/Component.h"
#include "platform/scene/Routine.h"
#include "platform/scene/SceneManager.h"

namespace platform {
class CanvasGroup;
class SpriteImage;
}  // namespace platform

namespace game {

class AppOpenAdManager;
class PopupGDPR;

/// The application's states as the app-open ads see them.
enum class ApplicationState : int32_t { Background = 0, Foreground = 1 };

/// The start-up shell of the splash scene: asks for consent on the first run, starts the ad services, loads the master
/// scene behind a loading bar and fades the splash view out. It stays for the run, showing an app-open ad whenever the
/// application comes back to the foreground.
class LoadingStartManager : public platform::Component {
public:
    /// The build index of the master scene.
    static constexpr int kMasterScene = 1;
    static constexpr float kBarHold = 0.9f;        ///< The bar's fill while the master scene loads.
    static constexpr float kBarEndSeconds = 0.1f;  ///< From the hold to full.
    static constexpr float kFadeSeconds = 0.2f;

    /// The splash view, faded out at the end; it belongs to this object, so it outlives the splash scene.
    platform::Ref<platform::CanvasGroup> group;
    /// Filled from its start to `kBarHold` over `timeLoading`, then to full once the master scene is there.
    platform::Ref<platform::SpriteImage> imgLoading;
    /// Seconds the bar takes to `kBarHold`, however fast the master scene loads.
    float timeLoading = 5.f;
    platform::Ref<PopupGDPR> popupGDPR;

    /// The last manager made; null when there is none.
    static LoadingStartManager* Instance();

    /// Starts the ad services and the master scene's load; runs once consent is settled.
    void Init();
    void LoadAppOpen();
    void LoadMasterLevel();
    void RunLoadingBar();
    platform::Routine Fade();
    /// On foreground, an app-open ad if one can be shown, once `Init` has run.
    void OnAppStateChanged(ApplicationState state);

private:
    struct Slot {
        platform::Ref<LoadingStartManager> instance;
    };

    void Awake() override;
    void Start() override;

    platform::SceneLoad loadSceneAsync;
    AppOpenAdManager* appOpenAdManager = nullptr;
    bool isInitialised = false;
};

}  // namespace game
