#pragma once

#include <string>
#include <string_view>

#include "platform/scene/Event.h"

namespace platform {

enum class AdKind { Rewarded = 0, Interstitial = 1, Banner = 2, AppOpen = 3 };

/// "rewarded", "interstitial", "banner" or "app_open".
std::string_view NameOf(AdKind kind);

/// What one shown ad earned, as the ad network reports it.
struct AdImpression {
    std::string network;
    std::string adUnit;
    std::string placement;
    std::string country;   ///< Two letters.
    std::string format;    ///< As `NameOf` gives it.
    double revenue = 0.0;  ///< In US dollars.
};

/// The ad networks behind one front: rewarded videos, interstitials, app-open ads and a banner. Answers come in a
/// later frame through the events. While a full-screen ad is shown the game is held (`Application::SetHeld`);
/// closing it is not a return to the foreground.
class Mediation {
public:
    virtual ~Mediation() = default;

    /// The running application's ad networks.
    static Mediation& Instance();

    /// Starts the networks with the application's key; `OnInitialized` follows.
    virtual void Init(std::string_view appKey, bool hasConsent) = 0;
    /// Whether the player agreed to personalised ads.
    virtual void SetConsent(bool hasConsent) = 0;
    virtual bool HasConsent() const = 0;

    /// Whether a full-screen ad of that kind is loaded. Rewarded videos load by themselves.
    virtual bool IsReady(AdKind kind) const = 0;
    /// Asks for an interstitial, an app-open ad from `unit`, or the banner, which shows itself once loaded.
    virtual void Load(AdKind kind, std::string_view unit = {}) = 0;
    /// Shows a loaded full-screen ad; false when none is loaded.
    virtual bool Show(AdKind kind, std::string_view placement) = 0;
    virtual void HideBanner() = 0;
    virtual bool IsBannerShown() const = 0;
    /// Tells the networks that the application went to the background (true) or came back.
    virtual void SetPaused(bool isPaused) = 0;

    Event<> OnInitialized;
    Event<AdKind> OnLoaded;
    Event<AdKind, const std::string&> OnLoadFailed;  ///< With the reason.
    Event<AdKind> OnOpened;
    Event<AdKind, const std::string&> OnShowFailed;
    /// A rewarded video was watched to its end, with its placement.
    Event<const std::string&> OnRewarded;
    Event<AdKind> OnClosed;
    Event<const AdImpression&> OnImpression;
};

}  // namespace platform
