// Playing alone: the computer's seats and pace, taking moves back, a hint and a new game.
#include "board/geometry.h"
#include "rules/scoring.h"
#include "rules/spoken.h"
#include "toolkit/dialogs.h"
#include "window/form1.h"

#include <algorithm>
#include <string>

namespace {

computer::Position positionOf(const rules::Balls& Ball, const rules::GameValues& game)
{
    computer::Position position{.players = game.numplayers, .turn = game.turn};
    for (int cell = 0; cell < board::cells; ++cell)
        if (const std::optional<int> owner = rules::ownerOf(Ball, cell))
            position.cells[*owner] |= std::uint64_t{1} << cell;
    return position;
}

} // namespace

bool Form1::computerToMove() const
{
    return boardReady() && turn < numplayers && computerSeats[turn] && rules::claimedCells(Ball) < board::cells;
}

void Form1::followTurn()
{
    Pace().Enabled(false); // a move that falls due counts its pause from now
    Pace().Enabled(computerToMove());
}

void Form1::seatComputer(int slot, bool computer)
{
    if (computerSeats[slot] == computer)
        return;
    computerSeats[slot] = computer;
    if (boardReady() && slot == turn)
        followTurn();
}

void Form1::Pace_Timer()
{
    Pace().Enabled(false);
    if (!computerToMove())
        return;
    const computer::Choice choice = computer::chooseMove(positionOf(Ball, *this), strength, seed);
    if (choice)
        claim(choice.cell);
}

void Form1::newGame()
{
    Unload();
    Show();
}

void Form1::undo()
{
    if (!boardReady())
        return;
    const bool everySeatComputer =
        std::all_of(computerSeats.begin(), computerSeats.begin() + numplayers, [](bool seat) { return seat; });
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
        Turn().Caption(std::string(rules::players[0].turnText));
    } else {
        Turn().BackColor(rules::playerColor(turn));
        Turn().Caption(std::string(rules::players[turn].turnText));
    }
    Announce(rules::takenBackText(taken.slot, taken.cell));
    followTurn();
    combos(); // the scores follow; the board is not full, so no question comes
}

void Form1::hint()
{
    if (!boardReady() || computerToMove())
        return;
    const computer::Choice choice = computer::hint(positionOf(Ball, *this));
    if (!choice)
        return; // the board is full: the question is about to come
    placeCursor(choice.cell);
    Cursor().Visible(true);
    CursorHalo().Visible(true);
    SetFocus(); // for Enter to claim the cell shown
    Announce(rules::hintText(choice.cell));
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
        item.Checked(computerSeats[slot]);
        item.OnClick([this, slot, &item] { seatComputer(slot, item.Checked()); });
    }
    for (computer::Strength each : {computer::Strength::easy, computer::Strength::medium, computer::Strength::hard}) {
        strengthItem(each)().OnClick([this, each] { chooseStrength(each); });
        strengthItem(each)().Checked(each == strength);
    }
    HowToPlayItem().OnClick([this] { howToPlay(); });
    AboutItem().OnClick([this] { about(); });
}
