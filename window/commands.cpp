// The game's commands: a new game, a move taken back, one played again, a hint shown, the
// computer's seats and strength, and the aids shown or hidden.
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
    present({.heard = {rules::takenBackText(record_.slotOf(to), record_.moves[to].cell)}, .moves = Moves::changed});
}

void Form1::redo()
{
    if (!boardReady())
        return;
    const int to = record_.redoneTo();
    if (to == record_.played)
        return;
    Change change{.heard = {}, .moves = Moves::changed};
    for (; record_.played < to; ++record_.played) {
        const int cell = record_.moves[record_.played].cell;
        rules::claimcell(Ball, *this, cell); // free: the record holds no cell twice
        change.heard.push_back(rules::claimText(record_.slotOf(record_.played), cell, rules::linesCompletedAt(Ball, cell)));
    }
    present(change); // a board filled again asks "Play again?"
}

void Form1::showHint(int cell)
{
    cursorCell_ = cell;
    cursorShown_ = true;
    SetFocus(); // for Enter to claim the cell shown
    present({.heard = {rules::hintText(cell)}});
}

void Form1::seat(int slot, bool computer)
{
    record_.computer[slot] = computer;
    present({});
}

void Form1::choose(rules::Strength strength)
{
    record_.strength = strength;
    present({});
}

void Form1::showInitials(bool shown)
{
    marksShown_ = shown;
    present({});
}

void Form1::chooseLastMove(bool shown)
{
    lastMoveChosen_ = shown;
    present({});
}

void Form1::chooseLines(bool shown)
{
    linesChosen_ = shown;
    present({});
}
