#pragma once

#include "core/services/Singleton.h"

namespace game {

/// The prompt that asks for one to five stars after a won level. Reached through `Instance()`, which builds it from
/// its template when no scene holds one.
class PopupRateGame : public Singleton<PopupRateGame> {
public:
    static constexpr SingletonAttribute kSingleton{"Popup/PopupRateGame", true};

    /// Set by `Show`, never cleared.
    bool IsShow() const { return isShow; }
    /// Opens the prompt.
    void Show();
    /// Closes the prompt.
    void Hide();

private:
    bool isShow = false;
};

}  // namespace game
