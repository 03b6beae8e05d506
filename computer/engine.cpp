// The computer player: two players near the end are searched exactly; everywhere else a Monte
// Carlo tree search chooses. Weaker strengths are the same search with fewer playouts, missing
// more of their chances.
#include "computer/engine.h"

#include "computer/board.h"
#include "computer/exact_end.h"
#include "computer/random.h"
#include "computer/search.h"

#include <bit>
#include <iterator>

namespace computer {

Refusal check(const Position& position) noexcept
{
    const int players = position.players;
    if (players < 2 || players > slotCount)
        return Refusal::playersOutOfRange;
    Mask seen = 0;
    for (Mask slot : position.cells) {
        if (seen & slot)
            return Refusal::cellsOverlap;
        seen |= slot;
    }
    for (int slot = players; slot < slotCount; ++slot)
        if (position.cells[slot])
            return Refusal::cellsOfAbsentPlayer;
    if (position.turn < 0 || position.turn >= players)
        return Refusal::turnOutOfPlay;
    const int claimed = std::popcount(seen);
    if (claimed % players != position.turn)
        return Refusal::countsAgainstTurn;
    for (int slot = 0; slot < players; ++slot)
        if (std::popcount(position.cells[slot]) != claimed / players + (slot < claimed % players))
            return Refusal::countsAgainstTurn;
    return seen == everyCell ? Refusal::boardFull : Refusal::none;
}

namespace {

// One row a strength, weakest first: each a step a person can climb, tuned in the tournament. The
// weaker ones search a little and overlook most chances; Expert's playouts take at most about
// 100 ms of a core natively at the start of a game, where a playout is longest, and its exact end
// at most a few.
constexpr Effort efforts[] = {
    {.playouts = 100, .overlook = 87},                                  // beginner
    {.playouts = 150, .overlook = 74},                                  // easy
    {.playouts = 200, .overlook = 52},                                  // medium
    {.playouts = 200, .overlook = 20},                                  // hard
    {.playouts = 11000, .moves = 330'000, .exactFree = 14},             // expert
};
static_assert(std::size(efforts) == rules::strengthCount, "one effort for each strength");

} // namespace

Effort effortOf(rules::Strength strength) noexcept { return efforts[static_cast<int>(strength)]; }

Choice chooseMove(const Position& position, rules::Strength strength, std::uint64_t seed) noexcept
{
    return chooseMove(position, effortOf(strength), seed);
}

Choice chooseMove(const Position& position, const Effort& effort, std::uint64_t seed) noexcept
{
    Choice choice;
    choice.refusal = check(position);
    if (choice.refusal != Refusal::none)
        return choice;
    const Board board(position);
    if (board.players() == 2 && board.freeCount() <= effort.exactFree) {
        const ExactMove move = exactEnd(board);
        choice.cell = move.cell;
        choice.playouts = move.positions;
        return choice;
    }
    Random random(seed);
    const Searched searched = searchMove(board, effort, random);
    choice.cell = searched.cell;
    choice.playouts = searched.playouts;
    return choice;
}

Choice hint(const Position& position) noexcept { return chooseMove(position, rules::strongest, 0); }

const char* refusalText(Refusal refusal) noexcept
{
    switch (refusal) {
    case Refusal::none: return "no refusal";
    case Refusal::boardFull: return "the board is full";
    case Refusal::playersOutOfRange: return "the number of players is not 2, 3 or 4";
    case Refusal::turnOutOfPlay: return "the player to move is not in play";
    case Refusal::cellsOverlap: return "a cell belongs to two players";
    case Refusal::cellsOfAbsentPlayer: return "a player not in play owns cells";
    case Refusal::countsAgainstTurn: return "the players' numbers of cells do not fit the player to move";
    }
    return "unknown refusal";
}

} // namespace computer
