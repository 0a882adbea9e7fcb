#pragma once

#include <array>
#include <optional>

#include "platform/outside/Mediation.h"
#include "platform/scene/Ref.h"

namespace platform {

/// Ads without an ad network: a full-screen placeholder that the screen layer draws from `Showing()`. A rewarded video
/// runs `kRewardedSeconds` and rewards, unless it is tapped away before; the other full-screen ads close after
/// `kShortAdSeconds` or on a tap. Fill and failures can be set for each kind. Every call goes to the call log.
class LocalMediation final : public Mediation, public Object {
public:
    static constexpr float kRewardedSeconds = 3.f;       ///< Real time.
    static constexpr float kShortAdSeconds = 1.5f;       ///< Real time.
    static constexpr double kImpressionRevenue = 0.001;  ///< US dollars for each ad shown.

    /// A full-screen ad that is up.
    struct ShownAd {
        AdKind kind;
        std::string placement;
        float seconds = 0.f;  ///< Shown so far, in real time.
        float length = 0.f;   ///< When it closes by itself.
    };

    LocalMediation();

    static LocalMediation& Local();

    void Init(std::string_view appKey, bool hasConsent) override;
    void SetConsent(bool hasConsent) override;
    bool HasConsent() const override { return hasConsent; }
    bool IsReady(AdKind kind) const override;
    void Load(AdKind kind, std::string_view unit = {}) override;
    bool Show(AdKind kind, std::string_view placement) override;
    void HideBanner() override;
    bool IsBannerShown() const override { return isBannerShown; }
    void SetPaused(bool isPaused) override;

    /// Whether loads of that kind find an ad; all do at first.
    bool HasFill(AdKind kind) const { return fill[size_t(kind)]; }
    void SetFill(AdKind kind, bool hasFill) { fill[size_t(kind)] = hasFill; }
    /// Whether a loaded ad of that kind fails to show.
    void SetShowFailure(AdKind kind, bool fails) { showFails[size_t(kind)] = fails; }

    bool IsInitialized() const { return isInitialized; }
    const std::optional<ShownAd>& Showing() const { return showing; }
    /// The player's tap on the placeholder: it closes the ad, and a rewarded video closed early gives no reward.
    void Tap();

private:
    static constexpr size_t kKindCount = 4;

    void Tend();
    void Close(bool isRewarded);

    std::array<bool, kKindCount> fill{true, true, true, true};
    std::array<bool, kKindCount> showFails{};
    std::array<bool, kKindCount> loaded{};
    std::optional<ShownAd> showing;
    bool hasConsent = false;
    bool isInitialized = false;
    bool isBannerShown = false;
};

}  // namespace platform
