/*
 * Plays a game on from a leaf of the search tree and scores it. playOut takes cells from
 * tacticalMove one at a time until the board settles, and rewardsOf then compares the line counts.
 * Choices draw on the caller's Random, so an added or reordered draw changes the moves that
 * follow.
 */
#include "computer/playout.h"

#include <algorithm>
#include <bit>

namespace computer {

int anyCell(Mask cells, Random& random)
{
    // The mask must hold a cell: countr_zero of an empty one is 64, which is no cell.
    int skip = static_cast<int>(random.below(static_cast<std::uint32_t>(std::popcount(cells))));
    const int low = std::popcount(static_cast<std::uint32_t>(cells));
    // Passing the low half at once leaves at most 31 bits to clear: with 5 low cells and a draw of
    // 7, skip becomes 2 and the third high cell is taken.
    if (skip >= low) {
        skip -= low;
        cells &= ~Mask{0xffffffffu};
    }
    for (; skip > 0; --skip)
        cells &= cells - 1;
    return std::countr_zero(cells);
}

int tacticalMove(const Board& board, Random& random)
{
    const int me = board.turn(), players = board.players();
    if (const Mask mine = board.threats(me))
        return anyCell(mine, random);
    Mask theirs = 0, theirForks = 0;
    for (int other = board.next(me); other != me; other = board.next(other)) {
        theirs |= board.threats(other);
        theirForks |= board.forks(other, players);
    }
    if (theirs)
        return anyCell(theirs, random);
    if (const Mask forks = board.forks(me, players))
        return anyCell(forks, random);
    if (theirForks)
        return anyCell(theirForks, random);
    if (random.below(2))
        return board.freeCell(static_cast<int>(random.below(static_cast<std::uint32_t>(board.freeCount()))));
    // The free cell on most lines the player could still complete, ties at random.
    std::array<std::int8_t, cellCount> best{};
    // Starting below zero lets in cells with no open line, so the list has an entry whenever a
    // cell is free.
    int most = -1, count = 0;
    for (int place = 0; place < board.freeCount(); ++place) {
        const int cell = board.freeCell(place), open = board.openThrough(me, cell);
        if (open < most)
            continue;
        if (open > most)
            most = open, count = 0;
        best[static_cast<std::size_t>(count++)] = static_cast<std::int8_t>(cell);
    }
    return best[random.below(static_cast<std::uint32_t>(count))];
}

void playOut(Board& board, Random& random)
{
    while (!board.settled())
        board.play(tacticalMove(board, random));
}

Rewards rewardsOf(const Board& board)
{
    Rewards rewards{};
    int most = -1, leaders = 0, leader = 0;
    for (int slot = 0; slot < board.players(); ++slot) {
        const int lines = board.lines(slot);
        if (lines > most)
            most = lines, leaders = 1, leader = slot;
        else if (lines == most)
            ++leaders;
    }
    // Lines of 4, 4 and 1 give all three players a tie, the last one too.
    if (leaders > 1)
        std::fill(rewards.begin(), rewards.begin() + board.players(), tieReward);
    else
        rewards[leader] = winReward;
    return rewards;
}

} // namespace computer
