#pragma once

#include "platform/scene/Component.h"

namespace game {

/// The first level's tutorial overlay: it shows from the countdown on and goes for good at the first press.
class UITutorials : public platform::Component {
public:
    /// The children that show.
    static constexpr size_t kShownChildren = 2;

private:
    void Update() override;
};

}  // namespace game
