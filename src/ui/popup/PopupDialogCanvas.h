#pragma once

#include <string>

#include "core/PlatformTypes.h"
#include "core/shared/Singleton.h"
#include "platform/scene/Ref.h"

namespace game {

/// The message popup ("No Internet!", "No Video!").
class PopupDialogCanvas : public Singleton<PopupDialogCanvas> {
public:
    static constexpr SingletonAttribute kSingleton{"Popup/PopupDialogCanvas", true};

    platform::Ref<platform::Text> text;
    platform::Ref<platform::Button> btnClose;

    void Show(const std::string& message);
    void Hide();
    bool IsShow() const { return isShow; }

protected:
    /// Hides itself unless it is already shown.
    void OnAwake() override;

private:
    bool isShow = false;
};

}  // namespace game
