/*
 * Narrows the cells to search at a turn to the urgent ones, or gives every free cell when nothing
 * is urgent. The tree grows from movesOf below its root, while the root goes through rootMovesOf,
 * where random draws may drop urgent cells.
 */
#include "computer/moves.h"

namespace computer {

Mask chancesOf(const Board& board, int searcher)
{
    const int mover = board.turn();
    Mask chances = 0;
    if (mover != searcher) {
        for (int slot = 0; slot < board.players(); ++slot)
            chances |= board.threats(slot);
        return chances;
    }
    chances = board.threats(mover);
    bool busy = false; // someone after the mover has a line of its own to complete
    for (int other = board.next(mover); other != mover; other = board.next(other)) {
        // With slot 0 to move, slot 2's threats count only if slot 1 has one of its own.
        if (other == board.next(mover) || busy)
            chances |= board.threats(other);
        busy = busy || board.threats(other);
    }
    return chances;
}

Mask movesOf(const Board& board, int searcher)
{
    const Mask chances = chancesOf(board, searcher);
    return chances ? chances : board.free();
}

Mask rootMovesOf(const Board& board, const Effort& effort, Random& random)
{
    const Mask chances = chancesOf(board, board.turn());
    if (effort.overlook <= 0 || !chances)
        return movesOf(board, board.turn());
    constexpr std::uint32_t hundred = 100;
    Mask seen = 0;
    // An overlook of 87 keeps a chance on draws 87 to 99, so 13 in 100 are seen.
    for (Mask rest = chances; rest; rest &= rest - 1)
        if (random.below(hundred) >= static_cast<std::uint32_t>(effort.overlook))
            seen |= rest & -rest;
    if (seen)
        return seen;
    const Mask elsewhere = board.free() & ~chances;
    return elsewhere ? elsewhere : board.free();
}

} // namespace computer
