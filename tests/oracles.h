#pragma once
// What the tests check the program against, written once and from first principles: nothing
// here comes from the code under test. Plain C++, for Qt tests, the fuzzer and the engine's
// tests alike.
#include <array>
#include <vector>

namespace oracle {

// Every straight line of four cells on the 4 × 4 × 4 board, by walking the 26 directions
// from every cell and keeping each line once, from its first cell.
inline std::vector<std::array<int, 4>> straightLines()
{
    std::vector<std::array<int, 4>> lines;
    for (int start = 0; start < 64; ++start)
        for (int d = 0; d < 27; ++d) {
            const int dl = d / 9 - 1, dr = d / 3 % 3 - 1, dc = d % 3 - 1;
            const int l = start / 16, r = start / 4 % 4, c = start % 4;
            const auto inside = [](int v) { return v >= 0 && v <= 3; };
            if (d == 13 || !inside(l + 3 * dl) || !inside(r + 3 * dr) || !inside(c + 3 * dc))
                continue;
            const int step = 16 * dl + 4 * dr + dc;
            if (step < 0 || (inside(l - dl) && inside(r - dr) && inside(c - dc)))
                continue; // walked the other way, or not from the line's first cell
            lines.push_back({start, start + step, start + 2 * step, start + 3 * step});
        }
    return lines;
}

} // namespace oracle
