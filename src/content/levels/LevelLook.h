#pragma once

#include <memory>
#include <string_view>
#include <vector>

#include "content/levels/Level.h"
#include "content/levels/Theme.h"

namespace platform {
class Material;
}

namespace content {

/// A theme made ready to draw: its materials, with their textures painted, and its sky. Making one reads the whole
/// theme, so that a theme that does not paint fails before a level is built with it.
class LevelLook {
public:
    explicit LevelLook(const Theme& theme);

    /// Heights of raised ground that a map can have, and the shade of every other one.
    static constexpr int kStepLevels = 9;
    static constexpr float kAlternateStepShade = 0.78f;
    /// The child of the ground that holds the floor at height 0.
    static constexpr std::string_view kFloor = "Floor";

    /// Gives a built level the look: one mesh for the raised ground, one for the floor on a child `kFloor` of the
    /// ground, and one for the walls and cover, each with a material per kind of surface; and the sky, fog, ambient
    /// light and sun. Textures repeat once per cell. Each height of raised ground is a shade apart from its
    /// neighbours, so that a stepped hill reads as terraces from afar.
    void Dress(const Level& level, GameObject& ground, GameObject& walls) const;

private:
    Theme theme;
    /// Floor, then raised ground by its height in steps.
    std::vector<std::shared_ptr<platform::Material>> groundMaterials;
    std::vector<std::shared_ptr<platform::Material>> wallMaterials;  ///< Walls, then cover.
    std::shared_ptr<platform::Material> sky;
};

}  // namespace content
