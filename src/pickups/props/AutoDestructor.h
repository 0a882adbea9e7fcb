#pragma once

#include <cstdint>

#include "platform/scene/Component.h"
#include "platform/tween/Tween.h"

namespace game {

/// Ends an effect or a short-lived object a while after it is enabled.
class AutoDestructor : public platform::Component {
public:
    /// What the end does.
    enum class TypeDestroy : int32_t { Disable = 0, PutToPool = 1, Destroy = 2 };

    float timeDestroy = 1.5f;  ///< Game seconds from enabling.
    bool isPutToPool = true;   ///< Back to its pool whatever `typeDestroy` says.
    TypeDestroy typeDestroy = TypeDestroy::Disable;

    /// Ends the object now.
    void AutoDestroy();

private:
    void OnEnable() override;
    void OnDisable() override;

    platform::Tween pending;
};

}  // namespace game
