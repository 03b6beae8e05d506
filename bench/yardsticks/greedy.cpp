// The greedy yardstick: one move ahead by rules alone, ties at random from its own seed.
#include "bench/yardsticks/yardstick.h"
#include "rules/lines.h"

#include <algorithm>
#include <array>
#include <cstdint>
#include <vector>

namespace yardsticks {
namespace {

// True when the slot holds the line's other three cells. The given cell is not checked, so the
// caller must know it is free.
bool ownsAllBut(const computer::Position& position, int slot, const rules::Line& line, int cell)
{
    for (int other : line)
        if (other != cell && !(position.cells[slot] >> other & 1))
            return false;
    return true;
}

} // namespace

int greedyMove(const computer::Position& position, Random& random)
{
    const int me = position.turn;
    const std::uint64_t occupied = occupiedOf(position);
    // One tally of lines per rule and cell: completing, blocking, clear of others. Occupied cells
    // stay at 0.
    std::array<std::array<int, 64>, 3> count{};
    for (const rules::Line& line : rules::lines)
        for (int cell : line) {
            if (occupied >> cell & 1)
                continue;
            count[0][cell] += ownsAllBut(position, me, line, cell);
            // The three other cells can belong to one player only, so a line adds at most 1 here.
            for (int other = 0; other < position.players; ++other)
                if (other != me && ownsAllBut(position, other, line, cell))
                    ++count[1][cell];
            // My own balls do not spoil a line, and an empty line counts too.
            bool clear = true;
            for (int other = 0; other < position.players; ++other)
                for (int c : line)
                    if (other != me && (position.cells[other] >> c & 1))
                        clear = false;
            count[2][cell] += clear;
        }
    for (int rule = 0; rule < 3; ++rule) {
        const int most = *std::max_element(count[rule].begin(), count[rule].end());
        // Zero means the rule applies nowhere. The last rule accepts zero, leaving every free cell
        // tied.
        if (most == 0 && rule < 2)
            continue;
        std::vector<int> best;
        // With a maximum of 0, occupied cells would match too without the occupancy test.
        for (int cell = 0; cell < 64; ++cell)
            if (!(occupied >> cell & 1) && count[rule][cell] == most)
                best.push_back(cell);
        if (best.empty())
            return -1; // a full board
        return best[random.below(static_cast<std::uint32_t>(best.size()))];
    }
    return -1;
}

} // namespace yardsticks
