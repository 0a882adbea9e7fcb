#pragma once

#include <functional>
#include <string>

#include "core/PlatformTypes.h"
#include "core/shared/Singleton.h"
#include "platform/scene/Ref.h"
#include "platform/scene/Routine.h"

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
    /// Hides itself unless it is already shown.
    void OnAwake() override;

private:
    bool isShow = false;
    /// The pending time-out, if any.
    platform::Task timeOut;
};

}  // namespace game
