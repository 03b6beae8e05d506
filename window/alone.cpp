// Playing alone: the menus' commands, taking moves back, a hint shown and a new game; the
// computer's own side is window/opponent.cpp.
#include "rules/scoring.h"
#include "rules/spoken.h"
#include "toolkit/dialogs.h"
#include "window/form1.h"

#include <algorithm>
#include <string>

void Form1::newGame()
{
    Unload();
    Show();
}

void Form1::undo()
{
    if (!boardReady())
        return;
    bool everySeatComputer = true;
    for (int slot = 0; slot < numplayers; ++slot)
        everySeatComputer = everySeatComputer && opponent.seated(slot);
    // With every seat the computer's the last move goes; otherwise back to a person's move.
    const auto back = everySeatComputer
                          ? moves.rbegin()
                          : std::find_if(moves.rbegin(), moves.rend(), [](const Move& move) { return move.byPerson; });
    if (back == moves.rend())
        return;
    const Move taken = *back;
    for (auto move = moves.rbegin(); move != std::next(back); ++move)
        rules::freecell(Ball, *this, move->cell, move->slot);
    moves.erase(std::prev(back.base()), moves.end());
    if (moves.empty()) {
        Turn().BackColor(designFill); // as the board first appeared
        Turn().Caption(tk::tr(rules::players[0].turnText));
    } else {
        Turn().BackColor(rules::playerColor(turn));
        Turn().Caption(tk::tr(rules::players[turn].turnText));
    }
    Announce(rules::takenBackText(taken.slot, taken.cell));
    opponent.followTurn();
    combos(); // the scores follow; the board is not full, so no question comes
}

void Form1::showHint(int cell)
{
    placeCursor(cell);
    Cursor().Visible(true);
    CursorHalo().Visible(true);
    SetFocus(); // for Enter to claim the cell shown
    Announce(rules::hintText(cell));
}

tk::Sole<tk::Menu>& Form1::seatItem(int slot)
{
    tk::Sole<tk::Menu>* items[] = {&BlueItem, &RedItem, &GreenItem, &YellowItem};
    return *items[slot];
}

tk::Sole<tk::Menu>& Form1::strengthItem(computer::Strength of)
{
    tk::Sole<tk::Menu>* items[] = {&EasyItem, &MediumItem, &HardItem};
    return *items[static_cast<int>(of)];
}

void Form1::loadMenus()
{
    NewGameItem().OnClick([this] { newGame(); });
    UndoItem().OnClick([this] { undo(); });
    HintItem().OnClick([this] { hint(); });
    QuitItem().OnClick([] { tk::End(); });
    for (int slot = 0; slot < rules::slotCount; ++slot) {
        tk::Menu& item = seatItem(slot)();
        item.Checked(opponent.seated(slot));
        item.OnClick([this, slot, &item] { opponent.seat(slot, item.Checked()); });
    }
    for (computer::Strength each : {computer::Strength::easy, computer::Strength::medium, computer::Strength::hard}) {
        strengthItem(each)().OnClick([this, each] { opponent.choose(each); });
        strengthItem(each)().Checked(each == opponent.strength());
    }
    HowToPlayItem().OnClick([this] { howToPlay(); });
    AboutItem().OnClick([this] { about(); });
}
