#include "board/geometry.h"
#include "rules/scoring.h"
#include "rules/spoken.h"
#include "toolkit/dialogs.h"
#include "window/form1.h"

#include <string>

void Form1::Form_MouseDown(std::int16_t, std::int16_t, float X, float Y)
{
    // Any button with any modifiers makes the same move.
    if (!boardReady() || opponent.toMove())
        return; // nothing to claim yet, or the computer's move: a press is not kept for later
    // The mouse's player does not see the keyboard's cursor; it stays where it was.
    Cursor().Visible(false);
    CursorHalo().Visible(false);
    if (const std::optional<int> cell = board::findcell(X, Y))
        claim(*cell);
}

void Form1::claim(int cell)
{
    const int mover = turn;
    if (!rules::claimcell(Ball, *this, cell))
        return;
    moves.push_back({cell, mover, !opponent.seated(mover)});
    if (marksShown)
        Ball(cell).Caption(tk::tr(rules::players[mover].initial));
    Announce(rules::claimText(mover, cell));
    Turn().BackColor(rules::playerColor(turn));
    Turn().Caption(tk::tr(rules::players[turn].turnText));
    opponent.followTurn();
    combos();
    // Nothing more: a finished game may have reloaded this window inside combos.
}

void Form1::combos()
{
    score = rules::countLines(Ball);
    for (int slot = 0; slot <= 3; ++slot)
        PlayerScore(slot).Caption(rules::scoreCaption(slot, score[slot]));
    checkend();
}

void Form1::checkend()
{
    if (rules::claimedCells(Ball) != 64)
        return;
    if (tk::MsgBox(rules::endPrompt(score), tk::vbYesNo, gameTitle) == tk::vbYes) {
        Unload();
        Show();
    } else {
        tk::End();
    }
}
