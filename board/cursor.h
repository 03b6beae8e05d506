#pragma once
// The keyboard's way about the board: one step to a neighbouring cell, staying put at an edge.
#include "board/geometry.h"

#include <algorithm>

namespace board {

enum class Step { left, right, rear, front, up, down }; // up: toward the top plane

constexpr int stepped(int cell, Step step)
{
    int level = levelOf(cell), row = rowOf(cell), col = colOf(cell);
    switch (step) {
    case Step::left: col -= 1; break;
    case Step::right: col += 1; break;
    case Step::rear: row -= 1; break;
    case Step::front: row += 1; break;
    case Step::up: level -= 1; break;
    case Step::down: level += 1; break;
    }
    return cellIndex(std::clamp(level, 0, 3), std::clamp(row, 0, 3), std::clamp(col, 0, 3));
}

} // namespace board
