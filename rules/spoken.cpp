#include "rules/spoken.h"
#include "board/geometry.h"

namespace rules {

namespace {
std::string place(const char* level, int cell)
{
    return level + std::to_string(board::levelOf(cell) + 1) + ", row " + std::to_string(board::rowOf(cell) + 1) +
           ", column " + std::to_string(board::colOf(cell) + 1);
}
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
    return place("Level ", cell) + ": " + (owner ? std::string(players[*owner].name) : "free");
}

std::string claimText(int slot, int cell) { return std::string(players[slot].name) + " takes " + place("level ", cell) + "."; }

std::string takenBackText(int slot, int cell)
{
    return std::string(players[slot].name) + "'s move at " + place("level ", cell) + " is taken back.";
}

std::string hintText(int cell) { return "Hint: " + place("level ", cell) + "."; }

} // namespace rules
