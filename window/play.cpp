#include "board/geometry.h"
#include "rules/scoring.h"
#include "rules/spoken.h"
#include "toolkit/dialogs.h"
#include "window/form1.h"

#include <string>

void Form1::Form_MouseDown(std::int16_t, std::int16_t, float X, float Y)
{
    // Any button with any modifiers makes the same move.
    if (!boardready())
        return; // before a player count is chosen there is nothing to claim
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
    if (marksshown)
        Ball(cell).Caption(std::string(rules::players[mover].initial));
    Announce(rules::claimtext(mover, cell));
    Turn().BackColor(rules::playercolor(turn));
    Turn().Caption(std::string(rules::players[turn].turntext));
    combos();
    // Nothing more: a finished game may have reloaded this window inside combos.
}

void Form1::combos()
{
    score = rules::countlines(Ball);
    for (int slot = 0; slot <= 3; ++slot)
        PlayerScore(slot).Caption(rules::scorecaption(slot, score[slot]));
    checkend();
}

void Form1::checkend()
{
    if (rules::claimedcells(Ball) != 64)
        return;
    if (tk::MsgBox(rules::endprompt(score), tk::vbYesNo, gametitle) == tk::vbYes) {
        Unload();
        Show();
    } else {
        tk::End();
    }
}
