/*
 * Turns a level's asset into checked, typed values and works out where its cells lie in the world.
 * The constructor reads in a set order: the grid and the heights come before spawns, camera target
 * and placements, because those go through ToWorld, which asks the grid for a cell and
 * GroundHeight for its height. A bad value ends the reading through Fail on the asset concerned.
 * LevelBuilder later takes its solid boxes from Blocks and calls ToWorld again as it places
 * objects.
 */
#include "content/levels/Level.h"

#include <algorithm>
#include <array>

namespace content {

Role RoleOf(const Asset& name) {
    const auto text = name.As<std::string>();
    // Relies on the roles being numbered from 0 to kRoleCount - 1 without holes. The text must
    // match ToString exactly, letter case included.
    for (int32_t value = 0; value < kRoleCount; ++value) {
        if (ToString(Role(value)) == text) return Role(value);
    }
    name.Fail("\"" + text + "\" is no role");
}

namespace {

/// Members that hold positions, wherever they stand in a placement.
constexpr std::array<std::string_view, 3> kPositionMembers = {"at", "from", "to"};

/// Calls `visit` on every position in `value` and below it.
void ForEachPosition(const Asset& value, const std::function<void(const Asset&)>& visit) {
    if (value.IsArray()) {
        for (const Asset& item : value.Items()) ForEachPosition(item, visit);
    } else if (value.IsObject()) {
        for (const auto& [key, member] : value.Members()) {
            const bool isPosition =
                std::find(kPositionMembers.begin(), kPositionMembers.end(), key) != kPositionMembers.end();
            // A position is handed over whole and not searched further, since [6, -2] is itself an
            // array. Other members are searched at any depth; plain numbers and text end the
            // search.
            if (isPosition) {
                visit(member);
            } else {
                ForEachPosition(member, visit);
            }
        }
    }
}

float Positive(const Asset& file, std::string_view key, float fallback) {
    const float value = file.Get(key, fallback);
    // Written as a negation so that NaN fails too.
    if (!(value > 0.f)) file[key].Fail("must be above 0");
    return value;
}

}  // namespace

Level Level::Load(const std::string& path) {
    return Level(Asset::Load(path));
}

Level::Level(const Asset& file) : file(file) {
    file.AllowOnly({"name", "theme", "controller", "cellSize", "mapSize", "wallHeight", "coverHeight", "stepHeight",
                    "levelTime", "adsInMiddle", "playerRole", "difficulty", "cast", "spawns", "lobbyCamera", "map",
                    "placements"});
    name = file.Get<std::string>("name");
    theme = file.Get<std::string>("theme");
    if (const auto kind = file.Find("controller")) {
        controller = kind->OneOf<LevelController>({{"normal", LevelController::Normal},
                                                   {"tutorial", LevelController::Tutorial},
                                                   {"constantAttack", LevelController::ConstantAttack}});
    }

    grid = LevelGrid::Parse(file["map"], Positive(file, "cellSize", kCellSize));
    mapSize = file.Get<float>("mapSize");
    const Vec2 extent = grid.Extent();
    const float side = std::max(extent.x, extent.y);
    // Allows one cell of difference from the longer side: a map of 6 by 4 cells of 4 units is 24
    // by 16, so a mapSize from 20 to 28 passes.
    if (std::abs(mapSize - side) > grid.CellSize()) {
        file["mapSize"].Fail(fmt::format("is {}, but the map is {} by {} units", mapSize, extent.x, extent.y));
    }

    wallHeight = Positive(file, "wallHeight", kWallHeight);
    if (wallHeight <= kJumpRise) {
        file["wallHeight"].Fail(
            fmt::format("is {}, but a jump rises {}: walls must stand higher", wallHeight, kJumpRise));
    }
    coverHeight = Positive(file, "coverHeight", kCoverHeight);
    stepHeight = Positive(file, "stepHeight", kStepHeight);
    // Nine is the highest step count that Blocks builds. The default heights, 2 and 9 * 0.3 = 2.7,
    // lie below any wall that passed the jump check above, so only a height written in the file
    // can fail here.
    for (const auto& [key, height] : {std::pair{"coverHeight", coverHeight}, {"stepHeight", stepHeight * 9.f}}) {
        if (height >= wallHeight) file[key].Fail("lifts ground to the top of the walls");
    }

    levelTime = Positive(file, "levelTime", levelTime);
    file.Read("adsInMiddle", adsInMiddle);
    if (const auto role = file.Find("playerRole")) playerRole = RoleOf(*role);
    if (const auto override = file.Find("difficulty")) difficulty = override->As<std::string>();
    if (controller == LevelController::Tutorial && !playerRole) file.Fail("is a tutorial, which needs a playerRole");

    for (const Asset& entry : file["cast"].Items()) {
        entry.AllowOnly({"role", "amount"});
        const CharacterProperty member(RoleOf(entry["role"]), entry.Get("amount", 1));
        if (member.amount < 1) entry["amount"].Fail("must be 1 or more");
        cast.push_back(member);
    }
    if (cast.empty()) file["cast"].Fail("is empty; the player at least must be in it");

    for (const Asset& at : file["spawns"].Items()) {
        spawns.push_back(ToWorld(at));
        const Vec2i cell = grid.CellAt(spawns.back());
        // The kind is tested because height can't tell: a gap has ground height 0 just like floor.
        if (grid.KindAt(cell.x, cell.y) != CellKind::Floor) at.Fail("is not on the floor, where characters start");
    }
    if (spawns.empty()) file["spawns"].Fail("is empty; the player needs somewhere to start");

    const Asset camera = file["lobbyCamera"];
    camera.AllowOnly({"at", "lookAt"});
    lobbyCamera.position = camera.Get<Vec3>("at");
    const Vec3 target = ToWorld(camera["lookAt"]);
    // Equal points give no direction to build a rotation from.
    if (target == lobbyCamera.position) camera.Fail("looks at the point that it stands on");
    lobbyCamera.rotation = LookRotation(target - lobbyCamera.position);

    for (const Asset& entry : file.Items("placements")) {
        (void)entry.Get<std::string>("kind");
        (void)entry.Get("yaw", 0.f);
        // The points are thrown away; converting them here makes a bad position fail at load
        // instead of halfway through LevelBuilder::Place.
        ForEachPosition(entry, [this](const Asset& at) { (void)ToWorld(at); });
        placements.push_back(entry);
    }
}

Vec3 Level::ToWorld(const Asset& at) const {
    Vec2i cell;
    Vec3 point;
    if (at.IsText()) {
        const auto letter = at.As<std::string>();
        // The length is tested first, so empty text never reaches letter[0], and "ab" fails
        // instead of passing as "a".
        const auto spot = letter.size() == 1 ? grid.Spots().find(letter[0]) : grid.Spots().end();
        if (spot == grid.Spots().end()) at.Fail("\"" + letter + "\" is no spot's letter in the map");
        cell = spot->second;
        point = grid.CellCenter(cell.x, cell.y);
    } else {
        const Vec2 xz = at.As<Vec2>();
        // The second number of the pair is z; the height is filled in below, once the cell is
        // known to be inside the map.
        point = {xz.x, 0.f, xz.y};
        cell = grid.CellAt(point);
        if (!grid.Contains(cell.x, cell.y)) {
            const Vec2 half = grid.Extent() / 2.f;
            at.Fail(fmt::format("lies outside the map, which reaches {} units each way along x and {} along z", half.x,
                                half.y));
        }
    }
    point.y = GroundHeight(cell.x, cell.y);
    return point;
}

float Level::GroundHeight(int column, int row) const {
    switch (grid.KindAt(column, row)) {
        case CellKind::Wall: return wallHeight;
        case CellKind::Cover: return coverHeight;
        case CellKind::Step: return float(grid.StepsAt(column, row)) * stepHeight;
        case CellKind::Floor:
        case CellKind::Gap: break;
    }
    return 0.f;
}

std::vector<LevelBlock> Level::Blocks() const {
    std::vector<LevelBlock> blocks;
    const auto add = [&](CellKind kind, float bottom, float top, const std::function<bool(int, int)>& test) {
        for (const CellRect& rect : grid.Merge(test)) blocks.push_back({grid.RectBounds(rect, bottom, top), kind});
    };
    // Takes in every cell but gaps, so the ground also runs beneath steps, walls and cover, which
    // stand on it from height 0.
    add(CellKind::Floor, -kFloorDepth, 0.f,
        [&](int column, int row) { return grid.KindAt(column, row) != CellKind::Gap; });
    // One pass for each step count, because a merged box has a single top: with steps of 0.3,
    // cells of 2 steps end at 0.6 and cells of 3 at 0.9, and they must not merge.
    for (int steps = 1; steps <= 9; ++steps) {
        add(CellKind::Step, 0.f, float(steps) * stepHeight, [&](int column, int row) {
            return grid.KindAt(column, row) == CellKind::Step && grid.StepsAt(column, row) == steps;
        });
    }
    for (const auto& [kind, height] : {std::pair{CellKind::Wall, wallHeight}, {CellKind::Cover, coverHeight}}) {
        add(kind, 0.f, height, [&](int column, int row) { return grid.KindAt(column, row) == kind; });
    }
    return blocks;
}

}  // namespace content
