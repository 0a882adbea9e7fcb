/*
 * Carries the game from the splash view to the master scene. `Start` goes on to `Init` at once or
 * leaves that to the consent popup's close action. `Init` starts the ads, the scene load and the
 * bar, and the fade begins only when the bar has reached its hold and the load is done. The
 * foreground listener is added before consent, so a flag set by `Init` keeps it from showing ads
 * too early.
 */
#include "services/splash/LoadingStartManager.h"

#include "platform/outside/Mediation.h"
#include "platform/scene/Application.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Log.h"
#include "platform/tween/Tweens.h"
#include "platform/widgets/CanvasGroup.h"
#include "platform/widgets/SpriteImage.h"
#include "services/ads/AdManager.h"
#include "services/ads/AppOpenAdManager.h"
#include "services/splash/PopupGDPR.h"

namespace game {

LoadingStartManager* LoadingStartManager::Instance() {
    return platform::AppState<Slot>().instance.Get();
}

void LoadingStartManager::Awake() {
    appOpenAdManager = &AppOpenAdManager::Instance();
    platform::AppState<Slot>().instance = this;
}

void LoadingStartManager::Start() {
    // Set before `IsChecked` below, which may open the popup.
    if (popupGDPR) popupGDPR->ActionClose = [this] { Init(); };
    platform::Application::Current().OnForegroundChanged.Add(this, [this](bool inForeground) {
        OnAppStateChanged(inForeground ? ApplicationState::Foreground : ApplicationState::Background);
    });
    if (!popupGDPR || popupGDPR->IsChecked()) Init();
}

void LoadingStartManager::Init() {
    platform::Log::Info("Init Splash");
    isInitialised = true;
    if (AdManager* ads = AdManager::Instance()) ads->Init();
    LoadAppOpen();
    // Must precede the load: a single-mode load removes the old scene's objects, and the bar and
    // the fade still have to run on this one.
    platform::Scenes().KeepAcrossLoads(Node().Root());
    LoadMasterLevel();
    RunLoadingBar();
}

void LoadingStartManager::LoadAppOpen() {
    // The ad networks are one front for every kind, started by the ad service just before; their first report that
    // they are up starts the app-open ads.
    auto isLoaded = std::make_shared<bool>(false);
    // A repeated report finds the shared flag set and returns, so one call of this method loads
    // one ad.
    platform::Mediation::Instance().OnInitialized.Add(this, [this, isLoaded] {
        if (*isLoaded) return;
        *isLoaded = true;
        appOpenAdManager->LoadAd();
    });
}

void LoadingStartManager::LoadMasterLevel() {
    loadSceneAsync = platform::Scenes().Load(kMasterScene, platform::LoadMode::Single);
}

void LoadingStartManager::RunLoadingBar() {
    // With no bar there is nothing to wait for but the scene, and `timeLoading` plays no part.
    if (!imgLoading) {
        StartRoutine(Fade());
        return;
    }
    platform::SpriteImage* bar = imgLoading.Get();
    // The easing is fast at first: from an empty bar and with the default 5 seconds, the fill is
    // already about 0.87 after 2.5 seconds and then creeps to 0.9.
    platform::tween::To<float>(
        *bar, [bar] { return bar->FillAmount(); }, [bar](float fill) { bar->SetFillAmount(fill); }, kBarHold,
        timeLoading)
        .SetEase(platform::Ease::OutQuint)
        .OnComplete([this] { StartRoutine(Fade()); });
}

platform::Routine LoadingStartManager::Fade() {
    while (!loadSceneAsync.IsDone()) co_await platform::NextFrame();
    if (platform::SpriteImage* bar = imgLoading.Get()) {
        platform::tween::To<float>(
            *bar, [bar] { return bar->FillAmount(); }, [bar](float fill) { bar->SetFillAmount(fill); }, 1.f,
            kBarEndSeconds);
    }
    // Starts in the same frame as the bar's last stretch, so the bar is full after 0.1 seconds,
    // halfway through the fade.
    if (platform::CanvasGroup* view = group.Get()) {
        platform::tween::To<float>(
            *view, [view] { return view->alpha; }, [view](float alpha) { view->alpha = alpha; }, 0.f, kFadeSeconds)
            .OnComplete([view] { platform::Destroy(view->Node()); });
    }
}

void LoadingStartManager::OnAppStateChanged(ApplicationState state) {
    platform::Log::Info(state == ApplicationState::Foreground ? "App State is Foreground" : "App State is Background");
    // Before the consent answer no ad network is asked anything.
    if (state == ApplicationState::Foreground && isInitialised) appOpenAdManager->ShowAdIfAvailable();
}

}  // namespace game
