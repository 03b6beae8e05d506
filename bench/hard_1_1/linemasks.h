#pragma once
// The 76 lines as masks of cells (bit c is cell c), built from the rules' own line table.
// Hard 1.1's frozen copy.
#include "rules/lines.h"

#include <array>
#include <cstdint>

namespace hard11 {

constexpr std::array<std::uint64_t, rules::lineCount> makeLineMasks()
{
    std::array<std::uint64_t, rules::lineCount> masks{};
    for (int l = 0; l < rules::lineCount; ++l)
        for (int cell : rules::lines[l])
            masks[l] |= std::uint64_t{1} << cell;
    return masks;
}

inline constexpr std::array<std::uint64_t, rules::lineCount> lineMasks = makeLineMasks();

} // namespace hard11
