#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <string>
#include <vector>

#include "content/kit/Asset.h"
#include "platform/math/Bounds.h"

namespace content {

/// What one cell of a level's map holds.
enum class CellKind : uint8_t {
    Floor = 0,  ///< "." or a spot letter: ground at height 0.
    Wall = 1,   ///< "#": too high to jump.
    Gap = 2,    ///< "~": no ground; whoever walks in falls.
    Cover = 3,  ///< "=": low enough to jump onto, high enough to hide behind.
    Step = 4,   ///< "1" to "9": ground raised by that many steps.
};

/// A block of whole cells: `column` and `row` of its top left cell in the text, and its size in cells.
struct CellRect {
    int column = 0;
    int row = 0;
    int columns = 0;
    int rows = 0;
};

/// A level's map as a grid of square cells, written as text rows: the first row is the far edge (largest z) and the
/// first character of a row the left edge (smallest x). The grid is centred on the world's origin.
class LevelGrid {
public:
    /// Reads the rows of `map`; a malformed map fails with its row and column.
    static LevelGrid Parse(const Asset& map, float cellSize);

    int Columns() const { return columns; }
    int Rows() const { return rows; }
    /// World units along a cell's side.
    float CellSize() const { return cellSize; }
    /// World units across the grid along x and along z.
    Vec2 Extent() const { return Vec2(float(columns), float(rows)) * cellSize; }

    CellKind KindAt(int column, int row) const { return cells[Index(column, row)].kind; }
    /// Steps of a raised cell; 0 for any other.
    int StepsAt(int column, int row) const { return cells[Index(column, row)].steps; }
    bool Contains(int column, int row) const { return column >= 0 && row >= 0 && column < columns && row < rows; }
    /// Ground that characters walk on: floor and raised cells.
    bool IsWalkable(int column, int row) const;

    /// The middle of a cell on the ground plane (height 0).
    Vec3 CellCenter(int column, int row) const;
    /// The cell that holds a world point, which may lie outside the grid.
    Vec2i CellAt(const Vec3& point) const;
    /// The box of a block on the ground plane, from its low corner to its high one.
    Bounds RectBounds(const CellRect& rect, float bottom, float top) const;

    /// The cells of the named spots, by letter.
    const std::map<char, Vec2i>& Spots() const { return spots; }

    /// Covers the cells that pass `test` with few blocks, each grown as wide and then as deep as it can go.
    std::vector<CellRect> Merge(const std::function<bool(int column, int row)>& test) const;

private:
    struct Cell {
        CellKind kind = CellKind::Floor;
        uint8_t steps = 0;
    };

    size_t Index(int column, int row) const { return size_t(row) * size_t(columns) + size_t(column); }

    int columns = 0;
    int rows = 0;
    float cellSize = 0.f;
    std::vector<Cell> cells;
    std::map<char, Vec2i> spots;
};

}  // namespace content
