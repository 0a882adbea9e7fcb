/*
 * Turns a level's text map into typed cells, converts between cells and world space, and groups
 * cells into blocks. Parse fills the grid row by row and fails at the first bad cell, so a grid it
 * returns is rectangular, walled all round and holds each spot letter once. The three coordinate
 * methods share one convention, half the extent to either side of the origin with z falling as
 * rows rise, and must change together.
 */
#include "content/levels/LevelGrid.h"

#include <cctype>

namespace content {

namespace {

/// World units; the narrowest way that two characters can pass each other in.
constexpr float kMinPassageWidth = 6.f;
/// Rows and columns: an edge of wall on each side and room between.
constexpr int kMinCells = 3;

// A gap narrows a passage as a wall does, since nobody can walk on it. Raised cells do not,
// whatever their height.
bool Blocks(CellKind kind) {
    return kind == CellKind::Wall || kind == CellKind::Cover || kind == CellKind::Gap;
}

}  // namespace

LevelGrid LevelGrid::Parse(const Asset& map, float cellSize) {
    // The negated test also refuses NaN, which `cellSize <= 0` would let through.
    if (!(cellSize > 0.f)) map.Fail("needs a cell size above 0");
    const std::vector<Asset> lines = map.Items();
    LevelGrid grid;
    grid.cellSize = cellSize;
    grid.rows = int(lines.size());
    if (grid.rows < kMinCells) map.Fail(fmt::format("has {} rows; a map needs at least {}", grid.rows, kMinCells));
    for (int row = 0; row < grid.rows; ++row) {
        const Asset& line = lines[size_t(row)];
        const auto text = line.As<std::string>();
        if (row == 0) {
            // Index multiplies by `columns`, so the first row must set the width and size the
            // cells before a cell is touched.
            grid.columns = int(text.size());
            if (grid.columns < kMinCells) {
                line.Fail(fmt::format("has {} cells; a map needs at least {} across", grid.columns, kMinCells));
            }
            grid.cells.resize(size_t(grid.columns) * size_t(grid.rows));
        } else if (int(text.size()) != grid.columns) {
            line.Fail(fmt::format("has {} cells, but the first row has {}", text.size(), grid.columns));
        }
        for (int column = 0; column < grid.columns; ++column) {
            const char c = text[size_t(column)];
            Cell& cell = grid.cells[grid.Index(column, row)];
            if (c == '.') {
                cell.kind = CellKind::Floor;
            } else if (c == '#') {
                cell.kind = CellKind::Wall;
            } else if (c == '~') {
                cell.kind = CellKind::Gap;
            } else if (c == '=') {
                cell.kind = CellKind::Cover;
            } else if (c >= '1' && c <= '9') {
                cell.kind = CellKind::Step;
                // The digit's distance from '0' is the height, so '3' gives 3 steps.
                cell.steps = uint8_t(c - '0');
            } else if (std::isalpha(static_cast<unsigned char>(c))) {
                cell.kind = CellKind::Floor;
                // Letters are case-sensitive, so 'a' and 'A' are two spots. A repeated letter
                // leaves the first entry as it was, which lets the message name the earlier row.
                const auto [spot, isNew] = grid.spots.try_emplace(c, column, row);
                if (!isNew) {
                    line.Fail(fmt::format("has the spot '{}' at column {}, but map[{}] has it already", c, column + 1,
                                          spot->second.y));
                }
            } else {
                line.Fail(fmt::format("has '{}' at column {}, which is no cell: use # . ~ = 1 to 9 or a letter", c,
                                      column + 1));
            }
            // Spot letters count as floor here, so they are refused on the edge too.
            const bool onEdge = row == 0 || column == 0 || row == grid.rows - 1 || column == grid.columns - 1;
            if (onEdge && cell.kind != CellKind::Wall) {
                line.Fail(
                    fmt::format("has '{}' at column {} on the edge of the map, which must be wall", c, column + 1));
            }
        }
    }
    // Cells of 6 units or more are wide enough alone. With cells of 4, "#.#" fails but "#..#"
    // leaves 8 units and passes. The scan skips the edge rows and columns, so every neighbour it
    // reads lies inside the grid.
    if (cellSize < kMinPassageWidth) {
        for (int row = 1; row + 1 < grid.rows; ++row) {
            for (int column = 1; column + 1 < grid.columns; ++column) {
                if (!grid.IsWalkable(column, row)) continue;
                // Both opposite sides must be shut; a wall on one side, or at a corner, does not
                // make a passage.
                const bool acrossShut = Blocks(grid.KindAt(column - 1, row)) && Blocks(grid.KindAt(column + 1, row));
                const bool alongShut = Blocks(grid.KindAt(column, row - 1)) && Blocks(grid.KindAt(column, row + 1));
                if (acrossShut || alongShut) {
                    lines[size_t(row)].Fail(
                        fmt::format("has a passage one cell wide at column {}, narrower than {} units", column + 1,
                                    kMinPassageWidth));
                }
            }
        }
    }
    return grid;
}

// Does no range check: the cell must lie inside the grid.
bool LevelGrid::IsWalkable(int column, int row) const {
    const CellKind kind = KindAt(column, row);
    return kind == CellKind::Floor || kind == CellKind::Step;
}

// In a grid of 4 by 3 cells of size 2 the extent is 8 by 6, so cell (0, 0) has its middle at x = 1
// - 4 = -3 and z = 3 - 1 = 2.
Vec3 LevelGrid::CellCenter(int column, int row) const {
    const Vec2 extent = Extent();
    return {(float(column) + 0.5f) * cellSize - extent.x / 2.f, 0.f, extent.y / 2.f - (float(row) + 0.5f) * cellSize};
}

// Rounds down rather than towards zero, so a point just left of the grid gives column -1, not 0.
// Check the answer with Contains before indexing with it.
Vec2i LevelGrid::CellAt(const Vec3& point) const {
    const Vec2 extent = Extent();
    return {int(std::floor((point.x + extent.x / 2.f) / cellSize)),
            int(std::floor((extent.y / 2.f - point.z) / cellSize))};
}

Bounds LevelGrid::RectBounds(const CellRect& rect, float bottom, float top) const {
    const Vec2 extent = Extent();
    const float left = float(rect.column) * cellSize - extent.x / 2.f;
    // The block's first row has the largest z, so the far side comes from `row` and the near side
    // is subtracted from it.
    const float far = extent.y / 2.f - float(rect.row) * cellSize;
    return {{left, bottom, far - float(rect.rows) * cellSize}, {left + float(rect.columns) * cellSize, top, far}};
}

// Greedy scan in reading order: blocks never overlap and together hold each passing cell once. The
// rows "##", "##", "#." tested for '#' give a block of 2 by 2, then one of 1 by 1. `test` may be
// asked about a cell more than once, so its answers must not change meanwhile.
std::vector<CellRect> LevelGrid::Merge(const std::function<bool(int column, int row)>& test) const {
    std::vector<bool> taken(cells.size(), false);
    const auto free = [&](int column, int row) { return !taken[Index(column, row)] && test(column, row); };
    std::vector<CellRect> rects;
    for (int row = 0; row < rows; ++row) {
        for (int column = 0; column < columns; ++column) {
            if (!free(column, row)) continue;
            CellRect rect{column, row, 1, 1};
            while (rect.column + rect.columns < columns && free(rect.column + rect.columns, row)) ++rect.columns;
            // A row joins whole or not at all, which keeps the block a rectangle.
            const auto rowFits = [&](int below) {
                for (int c = rect.column; c < rect.column + rect.columns; ++c) {
                    if (!free(c, below)) return false;
                }
                return true;
            };
            while (rect.row + rect.rows < rows && rowFits(rect.row + rect.rows)) ++rect.rows;
            // Marked before the scan moves on, or the next cell would start a block over this one.
            for (int r = rect.row; r < rect.row + rect.rows; ++r) {
                for (int c = rect.column; c < rect.column + rect.columns; ++c) taken[Index(c, r)] = true;
            }
            rects.push_back(rect);
        }
    }
    return rects;
}

}  // namespace content
