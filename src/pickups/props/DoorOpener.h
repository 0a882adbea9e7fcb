#pragma once

#include <optional>

#include "platform/physics/Physics.h"
#include "platform/scene/Component.h"
#include "platform/scene/Ref.h"

namespace game {

class Character;

/// Lets the player open doors and closets: each frame of the player's role it looks along the view, and opens the
/// prop that it sees close by.
class DoorOpener : public platform::Component {
public:
    /// World units of the view ray.
    static constexpr float kReach = 3.f;

    /// The last prop seen, while it lasts.
    const std::optional<platform::RayHit>& LastHit() const { return hit; }

private:
    void Start() override;
    void OnDestroy() override;
    void Look();

    platform::Ref<Character> character;
    std::optional<platform::RayHit> hit;
};

}  // namespace game
