#pragma once

#include "core/PlatformTypes.h"
#include "core/screen/UICanvas.h"
#include "platform/scene/Ref.h"

namespace game {

/// The pause popup.
class UIPauseGame : public UICanvas {
public:
    /// Play binds its resume handler here while it lasts.
    platform::Ref<platform::Button> resumeBtn;
};

}  // namespace game
