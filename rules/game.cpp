/*
 * Moves are made on the balls and the turn alone; scores are left untouched.
 */
#include "rules/game.h"

namespace rules {

bool claimcell(Balls& Ball, GameValues& game, int cell)
{
    if (Ball(cell).Visible())
        return false;
    Ball(cell).Visible(true);
    Ball(cell).BackColor(playerColor(game.turn));
    game.turn += 1;
    // With three players, turn 2 becomes 3 and wraps to 0.
    if (game.turn > game.numplayers - 1)
        game.turn = 0;
    return true;
}

void freecell(Balls& Ball, GameValues& game, int cell, int slot)
{
    Ball(cell).Visible(false);
    game.turn = slot;
}

} // namespace rules
