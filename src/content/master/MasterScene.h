#pragma once

#include <span>

#include "content/master/MasterParts.h"

namespace content {

/// Fills the fields of one area of the content (bodies, pickups, ...) into the master scene's services.
using MasterArea = void (*)(const MasterParts& parts);

/// The long-lived scene: player data, the game root, the event hub, the template registry, the screen registry with
/// every screen, and the camera rig, made in that order so that each finds those it needs when it wakes.
class MasterScene {
public:
    /// World units from the player to the end-of-level camera, which looks down at it.
    static constexpr Vec3 kEndGameOffset{0.f, 10.f, -8.f};

    /// Builds the scene, then lets each area fill in its fields, in order.
    static void Build(Scene& scene, std::span<const MasterArea> areas = {});
    /// Registers the template resources of the services that are made on first use: the audio service, the message
    /// popup and the waiting overlay.
    static void RegisterServices();
};

}  // namespace content
