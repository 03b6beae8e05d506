// The planner yardstick: a search of two plies, its move and the next player's reply, over a
// count of lines, from its own side: its lines less every other player's. The others are one side
// against it: the next player replies to lower that value, and so does every other player in the
// quiescence. At the leaves, while a line holds three balls of one player and a free fourth, the
// player to move may take one of those cells (its own line or a block) or stop there, as a quiet
// move is always left; then the lines are counted. Two plies see a fork made or let through; the
// quiescence sees a line taken in answer to a block, or a block that makes a line of three.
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
constexpr int cellCount = 64;
constexpr int slotCount = 4;
constexpr int linesThroughACell = 7; // at most: a corner or a centre cell
constexpr Mask bit(int cell) { return Mask{1} << cell; }

// In thousandths of a line: a line completed, and a line of one player's balls with the rest
// free, by its number of balls.
constexpr int completed = 1000;
constexpr std::array<int, 4> openLine = {0, 4, 24, 120};
// Completions and blocks followed at most this many moves deep, one by each of the next two
// players. The count of lines does not weigh whose turn it is, so a sequence cut after an odd
// number of moves flatters the side that moved last: against greedy, a cap of 1 or 3 lost more
// games than it won, and 4, 6 or 8 won fewer than 2.
constexpr int quiescenceDepth = 2;
constexpr int infinity = 1 << 28;

struct LineTables {
    std::array<Mask, rules::lineCount> masks{};
    std::array<std::array<std::int8_t, linesThroughACell>, cellCount> through{};
    std::array<std::int8_t, cellCount> throughCount{};
};

constexpr LineTables makeLineTables()
{
    LineTables tables;
    for (int l = 0; l < rules::lineCount; ++l)
        for (int cell : rules::lines[l]) {
            tables.masks[l] |= bit(cell);
            tables.through[cell][tables.throughCount[cell]++] = static_cast<std::int8_t>(l);
        }
    return tables;
}

inline constexpr LineTables lineTables = makeLineTables();

class Planner {
public:
    explicit Planner(const computer::Position& position) : players(position.players), me(position.turn)
    {
        for (int slot = 0; slot < players; ++slot)
            for (Mask rest = position.cells[slot]; rest; rest &= rest - 1)
                play(std::countr_zero(rest), slot);
    }

    int choose(Random& random)
    {
        std::vector<int> moves;
        for (Mask rest = ~occupied; rest; rest &= rest - 1)
            moves.push_back(std::countr_zero(rest));
        // Shuffled, and only a strictly better move replaces the best: equal moves at random.
        for (std::size_t i = moves.size(); i > 1; --i)
            std::swap(moves[i - 1], moves[random.below(static_cast<std::uint32_t>(i))]);
        int best = -infinity, chosen = -1;
        for (int cell : moves) {
            play(cell, me);
            const int value = reply(best, infinity);
            undo(cell, me);
            if (value > best)
                best = value, chosen = cell;
        }
        return chosen;
    }

private:
    int next(int slot) const { return slot + 1 == players ? 0 : slot + 1; }

    void play(int cell, int slot)
    {
        occupied |= bit(cell);
        for (int i = 0; i < lineTables.throughCount[cell]; ++i) {
            const int l = lineTables.through[cell][i];
            ++counts[slot][l];
            ++balls[l];
        }
    }
    void undo(int cell, int slot)
    {
        occupied &= ~bit(cell);
        for (int i = 0; i < lineTables.throughCount[cell]; ++i) {
            const int l = lineTables.through[cell][i];
            --counts[slot][l];
            --balls[l];
        }
    }

    // The one player with balls on the line, or -1 for an empty or a mixed line.
    int ownerOf(int l) const
    {
        if (balls[l] == 0)
            return -1;
        for (int slot = 0; slot < players; ++slot)
            if (counts[slot][l] == balls[l])
                return slot;
        return -1;
    }

    int evaluate() const
    {
        int value = 0;
        for (int l = 0; l < rules::lineCount; ++l) {
            const int owner = ownerOf(l);
            if (owner < 0)
                continue;
            const int weight = balls[l] == 4 ? completed : openLine[balls[l]];
            value += owner == me ? weight : -weight;
        }
        return value;
    }

    // The free cells that complete a line of three, whoever's it is.
    Mask hotCells() const
    {
        Mask hot = 0;
        for (int l = 0; l < rules::lineCount; ++l)
            if (balls[l] == 3 && ownerOf(l) >= 0)
                hot |= lineTables.masks[l] & ~occupied;
        return hot;
    }

    int quiescence(int mover, int depth, int alpha, int beta)
    {
        const Mask hot = depth > 0 ? hotCells() : 0;
        if (!hot)
            return evaluate();
        const bool maximising = mover == me;
        int best = evaluate(); // stopping here
        if (maximising)
            alpha = std::max(alpha, best);
        else
            beta = std::min(beta, best);
        if (alpha >= beta)
            return best;
        for (Mask rest = hot; rest; rest &= rest - 1) {
            const int cell = std::countr_zero(rest);
            play(cell, mover);
            const int value = quiescence(next(mover), depth - 1, alpha, beta);
            undo(cell, mover);
            if (maximising) {
                best = std::max(best, value);
                alpha = std::max(alpha, best);
            } else {
                best = std::min(best, value);
                beta = std::min(beta, best);
            }
            if (alpha >= beta)
                break;
        }
        return best;
    }

    // The next player's reply to the move just played, the one lowering the value most; the
    // completions and blocks first, as they cut the search shortest.
    int reply(int alpha, int beta)
    {
        if (occupied == ~Mask{0})
            return evaluate();
        const int mover = next(me);
        const Mask hot = hotCells();
        int best = infinity;
        for (const Mask group : {hot, ~occupied & ~hot})
            for (Mask rest = group; rest; rest &= rest - 1) {
                const int cell = std::countr_zero(rest);
                play(cell, mover);
                const int value = quiescence(next(mover), quiescenceDepth, alpha, beta);
                undo(cell, mover);
                best = std::min(best, value);
                beta = std::min(beta, best);
                if (alpha >= beta)
                    return best;
            }
        return best;
    }

    const int players;
    const int me;
    Mask occupied = 0;
    std::array<std::array<std::int8_t, rules::lineCount>, slotCount> counts{};
    std::array<std::int8_t, rules::lineCount> balls{};
};

} // namespace

int plannerMove(const computer::Position& position, Random& random)
{
    return Planner(position).choose(random);
}

} // namespace yardsticks
