#pragma once
// Where the board lies in the window, in whole pixels, and which cell a pointer position
// falls in. Four planes of 4 × 4 cells, each plane slanted so that a row lies 15 pixels left
// of the row behind it.
#include <optional>

namespace board {

inline constexpr int cells = 64;
inline constexpr int levelStep = 100;  // downward, plane to plane
inline constexpr int rowStep = 20;     // downward, row to row
inline constexpr int rowShift = 15;    // leftward, row to row
inline constexpr int colStep = 25;     // rightward, column to column
inline constexpr int backLeftX = 70;   // the back-left corner of level 0
inline constexpr int backLeftY = 10;
inline constexpr int ballSize = 25;    // a ball's box, across and down

constexpr int cellIndex(int level, int row, int col) { return 16 * level + 4 * row + col; }
constexpr int levelOf(int cell) { return cell / 16; }
constexpr int rowOf(int cell) { return cell / 4 % 4; }
constexpr int colOf(int cell) { return cell % 4; }

struct Point {
    int x, y;
    friend bool operator==(Point, Point) = default;
};

struct Segment {
    Point from, to;
};

// The top-left corner of the ballSize × ballSize box of the cell's ball.
constexpr Point ballBox(int level, int row, int col)
{
    return {62 + colStep * col - rowShift * row, 4 + rowStep * row + levelStep * level};
}

// The middle pixel of the cell's ball, where a stroke through a line of balls passes.
constexpr Point ballMiddle(int cell)
{
    const Point box = ballBox(levelOf(cell), rowOf(cell), colOf(cell));
    return {box.x + ballSize / 2, box.y + ballSize / 2};
}

// The back-left corner of a cell; the others are +25 across, and +20 down 15 to the left.
constexpr Point cellCorner(int level, int row, int col)
{
    return {backLeftX + colStep * col - rowShift * row, backLeftY + rowStep * row + levelStep * level};
}

// The middle of a cell, the whole pixel where a player would press to claim it.
constexpr Point cellMiddle(int cell)
{
    const Point corner = cellCorner(levelOf(cell), rowOf(cell), colOf(cell));
    return {corner.x + 5, corner.y + 10};
}

// Grid line k (0..4) of a level: the left side, the column boundaries and the right side,
// from the front edge up to the back edge.
constexpr Segment vertLine(int level, int k)
{
    return {{10 + colStep * k, 90 + levelStep * level}, {70 + colStep * k, 10 + levelStep * level}};
}

// Grid line k (0..4) of a level: the back edge, the row boundaries and the front edge.
constexpr Segment horizLine(int level, int k)
{
    const int y = backLeftY + rowStep * k + levelStep * level;
    return {{70 - rowShift * k, y}, {170 - rowShift * k, y}};
}

// The vertical edges of the cube: front (a = 0) or back (a = 1), left (b = 0) or right (b = 1).
constexpr Segment depthLine(int a, int b)
{
    const int x = 10 + 60 * a + 100 * b;
    const int y = 90 - 80 * a;
    return {{x, y}, {x, y + 3 * levelStep}};
}

// The cell under a pointer position, or none. Each cell owns its back edge and left side.
std::optional<int> findcell(float x, float y);

} // namespace board
