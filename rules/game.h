#pragma once
// The state of one game. The cells live in the balls: a cell is claimed when its ball is
// visible, and belongs to the player whose colour is the ball's fill.
#include "rules/players.h"
#include "toolkit/control_array.h"

#include <array>
#include <cstdint>

namespace rules {

using Balls = tk::ControlArray<tk::Shape>;

struct GameValues {
    std::int16_t numplayers = 0;  // 2..4 once chosen
    int turn = 0;                 // the player slot to move
    std::array<int, slotCount> score{}; // completed lines per player slot
};

// Claims a free cell for the player to move and passes the turn; false when the cell was
// claimed already, and then nothing changes.
bool claimcell(Balls& Ball, GameValues& game, int cell);

// Frees a claimed cell and gives the turn back to the slot that claimed it: a move taken back.
void freecell(Balls& Ball, GameValues& game, int cell, int slot);

} // namespace rules
