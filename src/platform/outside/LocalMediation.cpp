/*
 * Plays the part of an ad network with flags and a timer. Loads, initialisation and the opening of
 * an ad are answered through events queued for the next frame, while a full-screen ad in `showing`
 * is timed by `Tend` on each Background stage. Both the timer and a tap end in `Close`, which
 * releases the hold that `Show` put on the application.
 */
#include "platform/outside/LocalMediation.h"

#include <nlohmann/json.hpp>

#include "platform/net/Background.h"
#include "platform/outside/CallLog.h"
#include "platform/scene/Application.h"

namespace platform {

namespace {

constexpr const char* kService = "ads";
constexpr const char* kNetwork = "local";
constexpr const char* kCountry = "ZZ";  // unknown

}  // namespace

std::string_view NameOf(AdKind kind) {
    switch (kind) {
        case AdKind::Rewarded: return "rewarded";
        case AdKind::Interstitial: return "interstitial";
        case AdKind::Banner: return "banner";
        case AdKind::AppOpen: return "app_open";
    }
    return "unknown";
}

Mediation& Mediation::Instance() {
    return LocalMediation::Local();
}

LocalMediation& LocalMediation::Local() {
    return AppState<LocalMediation>();
}

LocalMediation::LocalMediation() {
    Application::Current().At(FrameStage::Background).Add(this, [this] { Tend(); });
}

void LocalMediation::Init(std::string_view appKey, bool consent) {
    CallLog::Record(kService, "Init", {{"appKey", appKey}, {"consent", consent}});
    hasConsent = consent;
    // Consent holds at once, but `IsInitialized` stays false until the queued call runs, just
    // before the event is raised.
    Background::NextFrame(*this, [this] {
        isInitialized = true;
        OnInitialized.Raise();
    });
}

void LocalMediation::SetConsent(bool consent) {
    CallLog::Record(kService, "SetConsent", {{"consent", consent}});
    hasConsent = consent;
}

bool LocalMediation::IsReady(AdKind kind) const {
    // Rewarded videos need no `Load`: fill alone makes them ready. A banner is never ready here,
    // so `Show` refuses it.
    if (kind == AdKind::Rewarded) return fill[size_t(kind)];
    return kind != AdKind::Banner && loaded[size_t(kind)];
}

void LocalMediation::Load(AdKind kind, std::string_view unit) {
    CallLog::Record(kService, "Load", {{"kind", NameOf(kind)}, {"unit", unit}});
    Background::NextFrame(*this, [this, kind] {
        // Fill is looked up when the queued call runs, so a `SetFill` made after `Load` but before
        // then still decides the outcome.
        if (!fill[size_t(kind)]) {
            OnLoadFailed.Raise(kind, "no fill");
            return;
        }
        if (kind == AdKind::Banner)
            isBannerShown = true;
        else
            loaded[size_t(kind)] = true;
        OnLoaded.Raise(kind);
    });
}

bool LocalMediation::Show(AdKind kind, std::string_view placement) {
    CallLog::Record(kService, "Show", {{"kind", NameOf(kind)}, {"placement", placement}});
    if (kind == AdKind::Banner || showing || !IsReady(kind)) return false;
    // The loaded ad is used up before the failure check, so an ad that fails to show also needs a
    // new `Load`.
    if (kind != AdKind::Rewarded) loaded[size_t(kind)] = false;
    if (showFails[size_t(kind)]) {
        // A forced failure still returns true and is reported by the event alone. `showing` stays
        // empty and the application is not held.
        Background::NextFrame(*this, [this, kind] { OnShowFailed.Raise(kind, "the ad failed to show"); });
        return true;
    }
    float length = kind == AdKind::Rewarded ? kRewardedSeconds : kShortAdSeconds;
    // Set at once rather than with `OnOpened`, so a second `Show` in the same frame is refused.
    showing = ShownAd{kind, std::string(placement), 0.f, length};
    Application::Current().SetHeld(true);
    // The name of the kind serves as both ad unit and format, because the unit given to `Load` is
    // logged but not kept.
    AdImpression impression{kNetwork, std::string(NameOf(kind)), std::string(placement),
                            kCountry, std::string(NameOf(kind)), kImpressionRevenue};
    Background::NextFrame(*this, [this, kind, impression] {
        OnOpened.Raise(kind);
        OnImpression.Raise(impression);
    });
    return true;
}

void LocalMediation::HideBanner() {
    CallLog::Record(kService, "HideBanner", nlohmann::ordered_json::object());
    isBannerShown = false;
}

void LocalMediation::SetPaused(bool isPaused) {
    CallLog::Record(kService, "SetPaused", {{"paused", isPaused}});
}

void LocalMediation::Tap() {
    if (showing) Close(false);
}

void LocalMediation::Tend() {
    if (!showing) return;
    showing->seconds += Application::Current().FrameSeconds();
    // With frames of 0.5 seconds a rewarded video closes on the sixth call (3.0) with its reward,
    // an interstitial on the third (1.5) without one.
    if (showing->seconds >= showing->length) Close(showing->kind == AdKind::Rewarded);
}

void LocalMediation::Close(bool isRewarded) {
    // The ad is moved out and the hold released before any event, so a handler may call `Show`
    // again: `showing` is already empty, and the new hold is not undone here. The reward comes
    // before `OnClosed`.
    ShownAd closed = std::move(*showing);
    showing.reset();
    Application::Current().SetHeld(false);
    if (isRewarded) OnRewarded.Raise(closed.placement);
    OnClosed.Raise(closed.kind);
}

}  // namespace platform
