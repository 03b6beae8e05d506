#include "board/geometry.h"

#include <cmath>

namespace board {

std::optional<int> findcell(float x, float y)
{
    // In double, where a float converts exactly and, for any point near the board, every sum
    // and difference below is exact too; in float, 3·y alone rounds, and points a few units
    // in the last place beside a slanted edge would land in the neighbouring cell.
    const double X = x, Y = y;
    const double level = std::floor(Y / levelStep);
    const double row = std::floor((Y - levelStep * level - backLeftY) / rowStep);
    const double slant = 4.0 * X + 3.0 * Y - 310.0;
    const double col = std::floor((slant - 300.0 * level) / 100.0);
    // Written so that NaN fails every test; no index is formed before all six bounds hold.
    const auto within = [](double v) { return v >= 0.0 && v <= 3.0; };
    if (!within(level) || !within(row) || !within(col))
        return std::nullopt;
    return cellIndex(static_cast<int>(level), static_cast<int>(row), static_cast<int>(col));
}

} // namespace board
