#pragma once
// How a game goes on from a position when nobody searches: each player in turn completes a line
// of its own if it can, else blocks one of another's, else makes a fork of as many threats as
// there are players (one for each of the others to block, and one left), else takes such a cell
// of another's, else, half the time, the free cell on most lines it could still complete, and
// otherwise any free cell. And what the full board is worth to each player.
#include "computer/board.h"
#include "computer/random.h"

#include <array>

namespace computer {

// A result as each player scores it: a win is worth two, a tie one, a loss nothing.
using Rewards = std::array<int, slotCount>;
inline constexpr int winReward = 2, tieReward = 1;

// The player to move's next cell by the rules above, ties at random.
int tacticalMove(const Board& board, Random& random);

// Plays the board by tacticalMove until no line can be completed any more.
void playOut(Board& board, Random& random);

// The result of a board that has settled: strictly the most lines wins, anything else is a tie
// for everyone.
Rewards rewardsOf(const Board& board);

// A free cell of the mask, at random.
int anyCell(Mask cells, Random& random);

} // namespace computer
