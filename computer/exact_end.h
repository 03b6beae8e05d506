#pragma once
// Two players near the end of a game: the move searched to the full board that leaves the player
// to move the most lines less the other's at the end, both playing their best.
#include "computer/board.h"

#include <cstdint>

namespace computer {

struct ExactMove {
    int cell = -1;
    int value = 0;               // the player to move's lines to come, less the other's
    std::int64_t positions = 0;  // searched to find it
};

ExactMove exactEnd(const Board& board);

} // namespace computer
