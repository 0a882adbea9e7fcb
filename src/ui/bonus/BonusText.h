#pragma once

#include "core/PlatformTypes.h"
#include "platform/scene/Component.h"
#include "platform/scene/Ref.h"

namespace game {

/// A label of the side buttons that shows only during play.
class BonusText : public platform::Component {
public:
    platform::Ref<platform::Text> textUGUI;

private:
    void Update() override;
};

}  // namespace game
