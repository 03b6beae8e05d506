#pragma once
// The moves the search tries at a node. Where a line of three is open, only the cells that
// complete or block it, the chances, so that the tree follows forcing moves to the forks that
// win lines; elsewhere every free cell. Whose lines count depends on who is searching: the
// others are taken to block any line of three, while the player searching counts on the next
// player to block the lines of those after it, unless someone between them has a line of its
// own to complete first. With two players both come to the same: the mover's lines and the
// other's.
#include "computer/board.h"
#include "computer/random.h"

namespace computer {

// The chances at the board's turn, for the search of this player's move; none where no line of
// three needs an answer.
Mask chancesOf(const Board& board, int searcher);

// The moves searched at the board's turn: the chances, else every free cell.
Mask movesOf(const Board& board, int searcher);

// The moves at the root for a player who misses each chance as often as its effort says: the
// chances it sees, else every free cell but those it missed (all of them, if no other is free).
Mask rootMovesOf(const Board& board, const Effort& effort, Random& random);

} // namespace computer
