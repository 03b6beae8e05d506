// Moves: a press on the board, and the claim that a press, a key and the computer all make.
#include "board/geometry.h"
#include "rules/scoring.h"
#include "rules/spoken.h"
#include "window/form1.h"

#include <utility>

void Form1::Form_MouseDown(std::int16_t, std::int16_t, float X, float Y)
{
    // Any button with any modifiers makes the same move.
    if (!boardReady() || computerToMove())
        return; // nothing to claim yet, or the computer's move: a press is not kept for later
    // The mouse's player does not see the keyboard's cursor; it stays where it was.
    const bool hides = std::exchange(cursorShown_, false);
    const std::optional<int> cell = board::findcell(X, Y);
    if ((!cell || !claim(*cell)) && hides)
        present({}); // no move: only the cursor's hiding is shown
}

bool Form1::claim(int cell)
{
    const int mover = turn;
    if (!rules::claimcell(Ball, *this, cell))
        return false;
    record_.play(cell, record_.computer[mover]);
    present({.heard = {rules::claimText(mover, cell, rules::linesCompletedAt(Ball, cell))}, .moves = Moves::changed});
    return true; // and nothing more: a finished game may have reloaded this window in present
}
