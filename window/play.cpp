#include "board/geometry.h"
#include "rules/palette.h"
#include "rules/scoring.h"
#include "rules/spoken.h"
#include "toolkit/dialogs.h"
#include "window/form1.h"

#include <string>

void Form1::Form_MouseDown(std::int16_t, std::int16_t, float X, float Y)
{
    // Any button with any modifiers makes the same move.
    if (!boardReady() || opponent_.toMove())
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
    record_.play(cell, opponent_.seated(mover));
    markBall(cell);
    Announce(rules::claimText(mover, cell));
    showTurn();
    opponent_.followTurn();
    keep();
    combos();
    // Nothing more: a finished game may have reloaded this window inside combos.
}

void Form1::showTurn()
{
    // Before the first move the label keeps its design's fill, as when the board first appeared.
    Turn().BackColor(record_.played ? rules::playerColor(turn) : palette::unplayed);
    Turn().Caption(tk::tr(rules::players[turn].turnText));
}

void Form1::combos()
{
    countLines();
    checkend();
}

void Form1::countLines()
{
    score = rules::countLines(Ball);
    for (int slot = 0; slot <= 3; ++slot)
        PlayerScore(slot).Caption(rules::scoreCaption(slot, score[slot]));
}

void Form1::checkend()
{
    if (rules::claimedCells(Ball) != 64)
        return;
    const bool again = tk::MsgBox(rules::endPrompt(score), tk::vbYesNo, gameTitle) == tk::vbYes;
    forget(); // answered: a reload of the page no longer brings this game back
    if (again) {
        Unload();
        Show();
    } else {
        tk::End();
    }
}
