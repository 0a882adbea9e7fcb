#include "content/splash/SplashScene.h"

#include "content/kit/ScreenLayout.h"
#include "content/screens/WidgetNames.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Scene.h"
#include "platform/widgets/Button.h"
#include "platform/widgets/CanvasGroup.h"
#include "platform/widgets/SpriteImage.h"
#include "platform/widgets/Text.h"
#include "services/ads/AdManager.h"
#include "services/ads/MediationController.h"
#include "services/splash/LoadingStartManager.h"
#include "services/splash/PopupGDPR.h"

namespace content {

namespace {

/// The ad service, which outlives the splash scene: the one entry point for ads, with its back end on its first child.
void BuildAdService(platform::Scene& scene) {
    GameObject& service = scene.Create("AdManager");
    service.SetActive(false);
    service.Add<AdManager>();
    service.CreateChild("Mediation").Add<MediationController>();
    service.SetActive(true);
}

PopupGDPR& BuildConsent(platform::Scene& scene) {
    GameObject& root = scene.Create("PopupGDPR");
    const ScreenLayout layout = ScreenLayout::Build(root, "screens/consent.json");
    auto& popup = root.Add<PopupGDPR>();
    layout.Get<platform::Text>("Message").style.wrap = true;
    WidgetNames::SetScreen(root, "PopupGDPR");
    auto& agree = layout.Get<platform::Button>("Agree");
    auto& refuse = layout.Get<platform::Button>("Refuse");
    WidgetNames::SetField(agree.Node(), "PopupGDPR", "agree");
    WidgetNames::SetField(refuse.Node(), "PopupGDPR", "refuse");
    agree.onClick.Add(&popup, [&popup] { popup.OnClickAgree(); });
    refuse.onClick.Add(&popup, [&popup] { popup.OnClikNoAgree(); });
    // Opened only on the first run.
    root.SetActive(false);
    return popup;
}

}  // namespace

void SplashScene::Build(platform::Scene& scene) {
    BuildAdService(scene);
    PopupGDPR& consent = BuildConsent(scene);

    GameObject& shell = scene.Create("LoadingStartManager");
    shell.SetActive(false);
    // The view belongs to the shell's object, which is kept across loads, so it stays up until its fade ends.
    GameObject& view = shell.CreateChild("Splash");
    const ScreenLayout layout = ScreenLayout::Build(view, "screens/splash.json");
    WidgetNames::SetScreen(view, "LoadingStartManager");
    auto& manager = shell.Add<LoadingStartManager>();
    manager.group = view.Add<platform::CanvasGroup>();
    manager.imgLoading = layout.Get<platform::SpriteImage>("BarFill");
    manager.timeLoading = kLoadingSeconds;
    manager.popupGDPR = consent;
    shell.SetActive(true);
}

}  // namespace content
