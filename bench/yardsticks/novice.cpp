// The novice yardstick: a person new to the game. It sees only the lines that lie within one
// plane, misses those through the planes, and notices each chance on the lines it sees three
// times in four: a line of its own to complete, else another's three to block; otherwise it
// takes a free cell on the most of those lines still open to it.
#include "bench/yardsticks/yardstick.h"
#include "rules/lines.h"

#include <algorithm>
#include <array>
#include <bit>
#include <cstdint>
#include <vector>

namespace yardsticks {
namespace {

using Mask = std::uint64_t;
constexpr int cellsInAPlane = 16;
constexpr int planeLineCount = 40; // each plane's rows, columns and two diagonals
// A chance is noticed when a draw below this falls under noticedOf.
constexpr std::uint32_t chanceDraws = 4, noticedOf = 3;

constexpr bool inOnePlane(const rules::Line& line)
{
    return std::all_of(line.begin(), line.end(), [&](int cell) { return cell / cellsInAPlane == line[0] / cellsInAPlane; });
}
static_assert(std::count_if(rules::lines.begin(), rules::lines.end(), inOnePlane) == planeLineCount);

constexpr std::array<Mask, planeLineCount> makePlaneLines()
{
    std::array<Mask, planeLineCount> planeLines{};
    int n = 0;
    for (const rules::Line& line : rules::lines)
        if (inOnePlane(line)) {
            for (int cell : line)
                planeLines[n] |= Mask{1} << cell;
            ++n;
        }
    return planeLines;
}
constexpr std::array<Mask, planeLineCount> planeLines = makePlaneLines();

Mask othersOf(const computer::Position& position, int me)
{
    Mask others = 0;
    for (int slot = 0; slot < position.players; ++slot)
        if (slot != me)
            others |= position.cells[slot];
    return others;
}

int anyOf(const std::vector<int>& cells, Random& random) { return cells[random.below(static_cast<std::uint32_t>(cells.size()))]; }

} // namespace

int noviceMove(const computer::Position& position, Random& random)
{
    const int me = position.turn;
    const Mask occupied = occupiedOf(position), free = ~occupied, mine = position.cells[me], others = othersOf(position, me);
    if (!free)
        return -1;
    // The chances on the lines it sees, each noticed or not, in the order of the lines.
    std::vector<int> completions, blocks;
    for (Mask line : planeLines) {
        if (std::popcount(line & free) != 1)
            continue;
        const int cell = std::countr_zero(line & free);
        bool block = false;
        for (int slot = 0; slot < position.players; ++slot)
            block |= slot != me && std::popcount(line & position.cells[slot]) == 3;
        const bool complete = std::popcount(line & mine) == 3;
        if ((complete || block) && random.below(chanceDraws) < noticedOf)
            (complete ? completions : blocks).push_back(cell);
    }
    if (!completions.empty())
        return anyOf(completions, random);
    if (!blocks.empty())
        return anyOf(blocks, random);
    std::array<int, 64> open{};
    for (Mask line : planeLines)
        if (!(line & others))
            for (Mask rest = line & free; rest; rest &= rest - 1)
                ++open[std::countr_zero(rest)];
    int most = -1;
    std::vector<int> best;
    for (Mask rest = free; rest; rest &= rest - 1) {
        const int cell = std::countr_zero(rest);
        if (open[cell] > most)
            most = open[cell], best.clear();
        if (open[cell] == most)
            best.push_back(cell);
    }
    return anyOf(best, random);
}

} // namespace yardsticks
