#pragma once

#include <optional>
#include <string>
#include <vector>

#include "characters/CharacterProperty.h"
#include "content/kit/Asset.h"
#include "content/levels/LevelGrid.h"

namespace content {

/// A role by its name, as level files write it; any other text fails.
Role RoleOf(const Asset& name);

/// Which level controller runs the level.
enum class LevelController : uint8_t {
    Normal = 0,
    Tutorial = 1,        ///< The player's role is fixed.
    ConstantAttack = 2,  ///< The player attacks all the time, and the dead scatter coins.
};

/// Where the lobby looks at the map from.
struct CameraPose {
    Vec3 position;
    Quat rotation;
};

/// A solid box of a level, made of cells of one kind.
struct LevelBlock {
    Bounds box;
    CellKind kind = CellKind::Floor;  ///< Floor for the ground below every cell but gaps.
};

/// A level file of `assets/levels/`: a map grid of cells, what the level controller needs, and the placements that
/// the placers turn into objects. Reading it checks it whole, so that a level that loads also builds.
///
///     {"name": "Shed", "theme": "meadow", "cellSize": 4, "mapSize": 24,
///      "cast": [{"role": "NextBot", "amount": 1}, {"role": "Gunner", "amount": 2}], "spawns": ["S", [6, -2]],
///      "lobbyCamera": {"at": [0, 20, -20], "lookAt": "c"},
///      "map": ["######",
///              "#S...#",
///              "#..c.#",
///              "######"],
///      "placements": [{"kind": "landmark", "at": "c", "yaw": 90, "model": "well"}]}
///
/// A position is a spot's letter in the map, or [x, z] in world units; it lies on the ground of its cell. Members
/// named "at", "from" and "to" are positions wherever they stand in a placement, and are checked with the file.
struct Level {
    /// World units of a cell's side, of a wall, of low cover and of one height step, unless the file says otherwise.
    static constexpr float kCellSize = 4.f;
    static constexpr float kWallHeight = 8.f;
    static constexpr float kCoverHeight = 2.f;
    static constexpr float kStepHeight = 0.3f;  ///< What a character steps up without a jump.
    /// World units that a jump rises at most; walls must stand higher.
    static constexpr float kJumpRise = 4.f;
    /// World units of ground below height 0, so that nothing falls through the floor's edge.
    static constexpr float kFloorDepth = 1.f;

    /// `path` is relative to the asset folder: "levels/backyard.json".
    static Level Load(const std::string& path);
    explicit Level(const Asset& file);

    /// The point on the ground that a position of the file stands for: a spot's letter or [x, z].
    Vec3 ToWorld(const Asset& at) const;
    /// World height of the ground of a cell: 0 on floor, the top of a raised cell, wall or cover.
    float GroundHeight(int column, int row) const;
    /// The solid parts as few boxes: the ground below height 0 first, then raised cells, walls and cover, each kind's
    /// cells merged into blocks as wide and then as deep as they go.
    std::vector<LevelBlock> Blocks() const;

    std::string name;
    std::string theme;  ///< A file of `assets/themes/`, without its extension.
    LevelController controller = LevelController::Normal;
    LevelGrid grid;
    Vec3 mapCenter;       ///< The grid is centred on the origin.
    float mapSize = 0.f;  ///< World units along the side of the square that random spawn points are drawn from.
    float wallHeight = kWallHeight;
    float coverHeight = kCoverHeight;
    float stepHeight = kStepHeight;
    float levelTime = 60.f;  ///< Game seconds on the level clock.
    bool adsInMiddle = false;
    std::optional<Role> playerRole;         ///< A fixed role for the player.
    std::optional<std::string> difficulty;  ///< A difficulty that overrides the game's.
    std::vector<CharacterProperty> cast;    ///< Characters of each role, the player included.
    std::vector<Vec3> spawns;               ///< The first is where the player starts in the early levels.
    CameraPose lobbyCamera;
    Asset file;
    std::vector<Asset> placements;  ///< Each an object with at least a "kind".
};

}  // namespace content
