#pragma once

#include <string>

#include "platform/scene/Ref.h"

namespace platform {
struct AdImpression;
}

namespace game {

/// App-open ads: the first one loaded after start is shown at once, later ones when the application comes back to the
/// foreground. Loads try the three ad units of the settings in turn, and stop after the third failure until the next
/// ad has closed or failed to show.
class AppOpenAdManager : public platform::Object {
public:
    /// Made on first use; it lives for the whole run.
    static AppOpenAdManager& Instance();

    AppOpenAdManager();

    /// Loads from the unit that `numberRequest` names; nothing once all three have been tried.
    void LoadAd();
    /// Shows the loaded ad, unless ads are removed or one is showing; without one it starts loading from the first
    /// unit.
    void ShowAdIfAvailable();
    /// Starts loading again from the first unit.
    void LoadAdAgain();
    bool IsAdAvailable() const { return hasAd; }

    bool IsShowingAd() const { return isShowingAd; }
    /// Which unit the next load uses, 0 to 2; 3 and more: none.
    int NumberRequest() const { return numberRequest; }
    /// An ad has been shown since start.
    bool IsFirtShow() const { return isFirtShow; }
    bool IsShowAds() const { return true; }

private:
    void OnLoadFailed(const std::string& reason);
    void OnLoaded();
    void OnPresented();
    void OnDismissed();
    void OnFailedToPresent(const std::string& reason);
    /// Only logged: the app-open ads' revenue is not reported.
    static void OnImpression(const platform::AdImpression& impression);

    bool hasAd = false;
    bool isShowingAd = false;
    int numberRequest = 0;
    bool isFirtShow = false;
};

}  // namespace game
