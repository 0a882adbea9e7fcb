#pragma once

#include "platform/scene/Component.h"

namespace game {

/// The panel's invisibility button: one rewarded video makes the player unseen until the level ends.
class InvisibleButton : public platform::Component {
public:
    static constexpr const char* kPlacement = "video_invisible";

    void Apply();
};

}  // namespace game
