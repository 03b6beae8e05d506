#include "board/geometry.h"

#include <cmath>
#include <numeric>

namespace board {

namespace {
// A column boundary of a level runs rowShift to the left for every rowStep down. Scaled by those
// steps' whole ratio, a point's place across the slanted columns is a sum of whole multiples,
// exact in double: `across` x plus `down` y, less the back-left corner's, less each level's.
constexpr int across = rowStep / std::gcd(rowStep, rowShift); // x's weight
constexpr int down = rowShift / std::gcd(rowStep, rowShift);  // y's weight
constexpr int slantOrigin = across * backLeftX + down * backLeftY;
constexpr int slantPerLevel = down * levelStep;
constexpr int slantPerColumn = across * colStep;

// The inverse of the layout: each cell's back-left corner lies on its column's boundary, at its
// column's whole slant, and moving along the boundary (down a row) keeps the slant.
constexpr bool slantFitsTheLayout()
{
    for (int cell = 0; cell < cells; ++cell) {
        const int level = levelOf(cell), col = colOf(cell);
        const Point corner = cellCorner(level, rowOf(cell), col);
        const Point below = {corner.x - rowShift, corner.y + rowStep};
        for (const Point p : {corner, below})
            if (across * p.x + down * p.y - slantOrigin - slantPerLevel * level != slantPerColumn * col)
                return false;
    }
    return true;
}
static_assert(slantFitsTheLayout());
} // namespace

std::optional<int> findcell(float x, float y)
{
    // In double, where a float converts exactly and, for any point near the board, every sum
    // and difference below is exact too; in float, 3·y alone rounds, and points a few units
    // in the last place beside a slanted edge would land in the neighbouring cell.
    const double X = x, Y = y;
    const double level = std::floor(Y / levelStep);
    const double row = std::floor((Y - levelStep * level - backLeftY) / rowStep);
    const double slant = across * X + down * Y - slantOrigin;
    const double col = std::floor((slant - slantPerLevel * level) / slantPerColumn);
    // Written so that NaN fails every test; no index is formed before all six bounds hold.
    const auto within = [](double v) { return v >= 0.0 && v <= 3.0; };
    if (!within(level) || !within(row) || !within(col))
        return std::nullopt;
    return cellIndex(static_cast<int>(level), static_cast<int>(row), static_cast<int>(col));
}

} // namespace board
