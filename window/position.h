#pragma once
// The game a record holds, as the engine is asked about it: each player's cells on the board,
// the number of players and the player to move. The record knows no engine; the window joins them.
#include "computer/engine.h"
#include "rules/record.h"

#include <cstdint>

inline computer::Position positionOf(const rules::Record& record)
{
    computer::Position position{.players = record.players, .turn = record.turn()};
    for (int move = 0; move < record.played; ++move)
        position.cells[record.slotOf(move)] |= std::uint64_t{1} << record.moves[move].cell;
    return position;
}
