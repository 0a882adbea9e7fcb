#pragma once

#include "content/levels/Level.h"
#include "content/levels/Placement.h"

namespace platform {
class Scene;
}

namespace content {

/// Builds level files into scenes: ground, walls and cover as few merged boxes, the theme's look, the walkable mesh,
/// and then each placement by its placer.
class LevelBuilder {
public:
    /// Names of the objects that the builder makes below the level's root.
    static constexpr std::string_view kGround = "Ground";  ///< Floor and raised cells, on "Default".
    static constexpr std::string_view kWalls = "Walls";    ///< Walls and cover, on "Default": they stop shots.
    static constexpr std::string_view kObstacles =
        "Obstacles";  ///< The same boxes on "Obstacle": they stop the camera.

    explicit LevelBuilder(Placers placers) : placers(std::move(placers)) {}

    /// Builds the level's solid parts into `scene` below a new root named after the level, and answers that root.
    /// A placement of a kind that no placer builds, or a theme that does not read, fails first, so that nothing is half
    /// built.
    GameObject& Build(const Level& level, platform::Scene& scene) const;
    /// Hands each placement, in file order, to its placer, below `root`.
    void Place(const Level& level, GameObject& root, LevelManager& manager) const;

private:
    /// A kind that no placer builds is an error.
    Placers::mapped_type PlacerOf(const Asset& entry) const;

    Placers placers;
};

}  // namespace content
