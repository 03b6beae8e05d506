#pragma once
// A Monte Carlo tree search for the player to move, any number of players: each playout walks
// down the tree of moves searched so far, then plays the board to its end tactically, and every
// node keeps what the playouts through it were worth to the player who moved there. Where a
// line of three needs an answer, only the cells that complete or block it are searched
// (moves.h), so the tree follows forcing moves to the forks that win lines. As the
// result depends only on who owns which cells, never on the order, a cell's worth is also learnt
// from every playout in which the player took it later on (all moves as first).
#include "computer/board.h"
#include "computer/random.h"

#include <cstdint>

namespace computer {

struct Searched {
    int cell = -1;
    std::int64_t playouts = 0;
};

Searched searchMove(const Board& board, const Effort& effort, Random& random);

} // namespace computer
