/*
 * Claims and frees cells by changing the balls themselves, keeping the turn in step.
 */
#include "rules/game.h"

#include <string>

namespace rules {

bool claimcell(Balls& Ball, GameValues& game, int cell)
{
    if (Ball(cell).Visible())
        return false;
    Ball(cell).Visible(true);
    // The colour records the owner, so it is set before the turn advances.
    Ball(cell).BackColor(playerColor(game.turn));
    game.turn += 1;
    if (game.turn > game.numplayers - 1)
        game.turn = 0;
    return true;
}

void freecell(Balls& Ball, GameValues& game, int cell, int slot)
{
    Ball(cell).Visible(false);
    Ball(cell).Caption(std::string()); // its mark, if marks are shown
    game.turn = slot;
}

} // namespace rules
