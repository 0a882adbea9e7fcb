/*
 * Keeps one app-open ad in stock and shows it, driven by the answers of the ad networks. The
 * constructor only subscribes; the first load comes from a call to LoadAd, LoadAdAgain or
 * ShowAdIfAvailable. A failed load moves `numberRequest` to the next unit, while a closed ad or a
 * failed show goes back to unit 0 and loads again. `isFirtShow` separates the first ad, shown as
 * soon as it loads, from later ones, which wait for a call.
 */
#include "services/ads/AppOpenAdManager.h"

#include <fmt/format.h>

#include "core/data/PlayerDataManager.h"
#include "platform/outside/Mediation.h"
#include "platform/scene/Application.h"
#include "platform/scene/Log.h"
#include "services/settings/ServiceSettings.h"

namespace game {

namespace {

using platform::AdKind;

/// The networks report revenue in US dollars.
constexpr std::string_view kRevenueCurrency = "USD";

platform::Mediation& Networks() {
    return platform::Mediation::Instance();
}

}  // namespace

AppOpenAdManager& AppOpenAdManager::Instance() {
    return platform::AppState<AppOpenAdManager>();
}

AppOpenAdManager::AppOpenAdManager() {
    // The ad networks answer for every kind at once; only the app-open answers are this manager's.
    platform::Mediation& networks = Networks();
    networks.OnLoaded.Add(this, [this](AdKind kind) {
        if (kind == AdKind::AppOpen) OnLoaded();
    });
    networks.OnLoadFailed.Add(this, [this](AdKind kind, const std::string& reason) {
        if (kind == AdKind::AppOpen) OnLoadFailed(reason);
    });
    networks.OnOpened.Add(this, [this](AdKind kind) {
        if (kind == AdKind::AppOpen) OnPresented();
    });
    networks.OnClosed.Add(this, [this](AdKind kind) {
        if (kind == AdKind::AppOpen) OnDismissed();
    });
    networks.OnShowFailed.Add(this, [this](AdKind kind, const std::string& reason) {
        if (kind == AdKind::AppOpen) OnFailedToPresent(reason);
    });
    // An impression names its format instead of passing an AdKind, so it is matched by the kind's
    // name.
    networks.OnImpression.Add(this, [](const platform::AdImpression& impression) {
        if (impression.format == platform::NameOf(AdKind::AppOpen)) OnImpression(impression);
    });
}

void AppOpenAdManager::LoadAd() {
    const auto& units = ServiceSettings::Get().appOpenUnits;
    // Ends the chain of retries: with three units, failures move the index from 0 to 1, 2 and 3,
    // and at 3 nothing is requested. An empty list stops at once.
    if (numberRequest < 0 || size_t(numberRequest) >= units.size()) return;
    Networks().Load(AdKind::AppOpen, units[size_t(numberRequest)]);
}

void AppOpenAdManager::ShowAdIfAvailable() {
    if (PlayerDataManager::IsNoAds()) return;
    if (!hasAd) {
        numberRequest = 0;
        LoadAd();
        return;
    }
    if (isShowingAd) return;
    // Set before the answer is known, so even if this show fails, the replacement ad is not shown
    // on loading.
    isFirtShow = true;
    Networks().Show(AdKind::AppOpen, {});
}

void AppOpenAdManager::LoadAdAgain() {
    numberRequest = 0;
    LoadAd();
}

void AppOpenAdManager::OnLoadFailed(const std::string& reason) {
    platform::Log::Info(fmt::format("Failed to load the ad. (reason: {})", reason));
    ++numberRequest;
    LoadAd();
}

void AppOpenAdManager::OnLoaded() {
    // Must be set before ShowAdIfAvailable, which would otherwise start another load instead of
    // showing this ad.
    hasAd = true;
    if (!isFirtShow) ShowAdIfAvailable();
}

void AppOpenAdManager::OnPresented() {
    platform::Log::Info("Displayed app open ad");
    isShowingAd = true;
}

void AppOpenAdManager::OnDismissed() {
    platform::Log::Info("Closed app open ad");
    // The shown ad is used up, so a new one is loaded and kept for the next call.
    hasAd = false;
    numberRequest = 0;
    isShowingAd = false;
    LoadAd();
}

void AppOpenAdManager::OnImpression(const platform::AdImpression& impression) {
    platform::Log::Info("Recorded ad impression");
    platform::Log::Info(
        fmt::format("Received paid event. (currency: {}, value: {}", kRevenueCurrency, impression.revenue));
}

void AppOpenAdManager::OnFailedToPresent(const std::string& reason) {
    platform::Log::Info(fmt::format("Failed to present the ad (reason: {})", reason));
    hasAd = false;
    numberRequest = 0;
    LoadAd();
}

}  // namespace game
