#pragma once

#include <functional>
#include <string>

#include "core/PlatformTypes.h"
#include "core/services/Singleton.h"
#include "platform/scene/Ref.h"
#include "platform/tween/Tween.h"

namespace game {

/// The waiting overlay: a text, and a time-out that fires unless the overlay is hidden first.
class WaitingCanvas : public Singleton<WaitingCanvas> {
public:
    static constexpr SingletonAttribute kSingleton{"Popup/WaitingCanvas", true};

    platform::Ref<platform::Text> text;

    /// `timeoutAction` (may be empty) runs after `seconds` of real time unless `Hide` comes first.
    void Show(const std::string& message, std::function<void()> timeoutAction, float seconds);
    void Hide();
    bool IsShow() const { return isShow; }

protected:
    void OnAwake() override;

private:
    bool isShow = false;
    /// The pending time-out, if any.
    platform::Tween timeOut;
};

}  // namespace game
