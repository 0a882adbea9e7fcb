#pragma once

#include "platform/scene/Component.h"

namespace game {

/// Puts the saved gallery picture back at the end of the `NextBot` face list when the game starts, and takes it off
/// again when it ends.
class SaveSystem : public platform::Component {
private:
    void Start() override;
    void OnDestroy() override;

    bool isAppended = false;
};

}  // namespace game
