#pragma once

#include <vector>

#include "core/PlatformTypes.h"
#include "platform/math/Math.h"
#include "platform/scene/Component.h"
#include "platform/scene/Ref.h"
#include "platform/tween/Tween.h"

namespace game {

/// A hand that traces a path over and over until the player first moves.
class TutHand : public platform::Component {
public:
    /// Game seconds of one trace.
    static constexpr float kTraceSeconds = 2.f;

    std::vector<platform::Ref<platform::GameObject>> listTransPoint;
    platform::Ref<platform::GameObject> transHands;
    std::vector<platform::Vec3> paths;  ///< Taken once from the points.
    platform::Tween tween;

private:
    void OnEnable() override;
    void Update() override;
    void OnDisable() override;
};

}  // namespace game
