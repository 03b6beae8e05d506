#include "rules/spoken.h"
#include "board/geometry.h"

namespace rules {

namespace {
// A sentence about a cell: its level, row and column, counted from 1, fill %1$d, %2$d and %3$d;
// a count, where the sentence has one, %4$d.
std::string aboutCell(const std::string& sentence, int cell, int count = 0)
{
    return tk::format(sentence, {std::to_string(board::levelOf(cell) + 1), std::to_string(board::rowOf(cell) + 1),
                                 std::to_string(board::colOf(cell) + 1), std::to_string(count)});
}
std::string aboutCell(const tk::Message& sentence, int cell) { return aboutCell(tk::tr(sentence), cell); }
} // namespace

std::optional<int> ownerOf(const Balls& Ball, int cell)
{
    if (!Ball(cell).Visible())
        return std::nullopt;
    return slotOfColor(Ball(cell).BackColor());
}

std::string cellState(const Balls& Ball, int cell)
{
    const std::optional<int> owner = ownerOf(Ball, cell);
    // TRANSLATORS: said by a screen reader: a cell (its level, row and column, from 1) no one has claimed
    return aboutCell(owner ? players[*owner].owns : tk::msg("Level %1$d, row %2$d, column %3$d: free"), cell);
}

std::string claimText(int slot, int cell, int completed)
{
    if (completed == 0)
        return aboutCell(players[slot].takes, cell);
    return aboutCell(tk::trn(players[slot].takesLines, static_cast<unsigned long>(completed)), cell, completed);
}

std::string takenBackText(int slot, int cell) { return aboutCell(players[slot].takenBack, cell); }

std::string hintText(int cell)
{
    // TRANSLATORS: said by a screen reader: the cell the Hint menu item shows
    return aboutCell(tk::msg("Hint: level %1$d, row %2$d, column %3$d."), cell);
}

} // namespace rules
