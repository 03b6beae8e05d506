#include "board/geometry.h"

#include <cmath>

namespace board {

std::optional<int> findcell(float x, float y)
{
    const float level = std::floor(y / 100.0f);
    const float row = std::floor((y - 100.0f * level - 10.0f) / 20.0f);
    const float slant = 4.0f * x + 3.0f * y - 310.0f;
    const float col = std::floor((slant - 300.0f * level) / 100.0f);
    // Written so that NaN fails every test; no index is formed before all six bounds hold.
    const auto within = [](float v) { return v >= 0.0f && v <= 3.0f; };
    if (!within(level) || !within(row) || !within(col))
        return std::nullopt;
    return cellindex(static_cast<int>(level), static_cast<int>(row), static_cast<int>(col));
}

} // namespace board
