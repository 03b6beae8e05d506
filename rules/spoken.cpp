#include "rules/spoken.h"
#include "board/geometry.h"

namespace rules {

namespace {
std::string place(const char* level, int cell)
{
    return level + std::to_string(board::levelof(cell) + 1) + ", row " + std::to_string(board::rowof(cell) + 1) +
           ", column " + std::to_string(board::colof(cell) + 1);
}
} // namespace

std::optional<int> ownerof(const Balls& Ball, int cell)
{
    if (!Ball(cell).Visible())
        return std::nullopt;
    return slotofcolor(Ball(cell).BackColor());
}

std::string cellstate(const Balls& Ball, int cell)
{
    const std::optional<int> owner = ownerof(Ball, cell);
    return place("Level ", cell) + ": " + (owner ? std::string(players[*owner].name) : "free");
}

std::string claimtext(int slot, int cell) { return std::string(players[slot].name) + " takes " + place("level ", cell) + "."; }

} // namespace rules
