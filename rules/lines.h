#pragma once
// The 76 straight lines of four cells on the 4 × 4 × 4 board, in the order they are tested.
#include <array>

namespace rules {

using Line = std::array<int, 4>;
inline constexpr int lineCount = 76;

constexpr std::array<Line, lineCount> makeLines()
{
    std::array<Line, lineCount> lines{};
    int n = 0;
    const auto add = [&](int first, int stride) {
        lines[n++] = {first, first + stride, first + 2 * stride, first + 3 * stride};
    };
    for (int i = 0; i <= 3; ++i) {
        for (int j = 0; j <= 3; ++j) {
            add(16 * i + 4 * j, 1); // along a row
            add(16 * i + j, 4);     // along a column
            add(4 * i + j, 16);     // down a pillar, through the levels
        }
        for (int j : {-1, +1}) {
            add(16 * i + 3 * (1 - j) / 2, 4 + j);  // diagonal of level i
            add(i + 12 * (1 - j) / 2, 16 + 4 * j); // diagonal through column i
            add(4 * i + 48 * (1 - j) / 2, 1 + 16 * j); // diagonal through row i
        }
    }
    for (int i : {-1, +1})
        for (int j : {-1, +1})
            add(12 * (1 - i) / 2 + 3 * (1 - j) / 2, 16 + 4 * i + j); // corner to corner
    return lines;
}

inline constexpr std::array<Line, lineCount> lines = makeLines();

} // namespace rules
