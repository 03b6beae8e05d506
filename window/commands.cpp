// The game's commands: a new game, a move taken back, one played again, a hint shown, and a
// record's game set out.
#include "rules/scoring.h"
#include "rules/spoken.h"
#include "window/form1.h"

void Form1::newGame()
{
    forget();
    Unload();
    Show();
}

void Form1::undo()
{
    if (!boardReady())
        return;
    const int to = record_.undoneTo();
    if (to == record_.played)
        return;
    for (int move = record_.played; move-- > to;)
        rules::freecell(Ball, *this, record_.moves[move].cell, record_.slotOf(move));
    record_.played = to;
    showTurn();
    Announce(rules::takenBackText(record_.slotOf(to), record_.moves[to].cell));
    opponent_.followTurn();
    keep();
    combos(); // the scores follow; the board is not full, so no question comes
}

void Form1::redo()
{
    if (!boardReady())
        return;
    const int to = record_.redoneTo();
    for (int move = record_.played; move < to; ++move) {
        const int cell = record_.moves[move].cell;
        rules::claimcell(Ball, *this, cell); // free: the record holds no cell twice
        record_.played = move + 1;
        markBall(cell);
        Announce(rules::claimText(record_.slotOf(move), cell));
    }
    showTurn();
    opponent_.followTurn();
    keep();
    combos(); // a board filled again asks "Play again?"
}

void Form1::showHint(int cell)
{
    placeCursor(cell);
    Cursor().Visible(true);
    CursorHalo().Visible(true);
    SetFocus(); // for Enter to claim the cell shown
    Announce(rules::hintText(cell));
}

void Form1::replay(const rules::Record& record)
{
    record_.computer = record.computer;
    record_.strength = record.strength;
    showChoices();
    if (!record.players)
        return;
    Players_Click(record.players);
    for (int move = 0; move < record.played; ++move) {
        rules::claimcell(Ball, *this, record.moves[move].cell);
        markBall(record.moves[move].cell);
    }
    record_ = record;
    showTurn();
    countLines();
    opponent_.followTurn();
    keep();
    // A full board's question comes as an event of its own, once the window is on screen.
    AskAgain().Enabled(rules::claimedCells(Ball) == 64);
}
