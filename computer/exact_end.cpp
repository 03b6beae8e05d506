// A negamax with alpha-beta over two masks and a table of positions seen. Near the end most
// cells lie only on lines that hold both players' balls: taking one of those changes nothing
// but whose turn it is, so one of them stands for all.
#include "computer/exact_end.h"

#include <algorithm>
#include <array>
#include <vector>

namespace computer {
namespace {

enum class Bound : std::uint8_t { exact, lower, upper };

struct Entry {
    Mask mine = 0, theirs = 0;
    std::int8_t value = 0;
    Bound bound = Bound::exact;
    std::int8_t move = -1;
};

// 2^16 entries: enough for the ends searched here, small enough for a phone's browser.
constexpr int tableBits = 16;

constexpr Mask mix(Mask mine, Mask theirs)
{
    Mask z = mine * 0x9e3779b97f4a7c15u ^ (theirs + 0x632be59bd9b4e019u) * 0xbf58476d1ce4e5b9u;
    return z ^ (z >> 29);
}

class Solver {
public:
    Solver() : table_(std::size_t{1} << tableBits) {}
    int value(Mask mine, Mask theirs, int alpha, int beta, int* best);
    std::int64_t positions = 0;

private:
    static int completedBy(Mask mine, int cell)
    {
        int count = 0;
        for (int i = 0; i < cellLines.count[cell]; ++i) {
            const Mask line = lineMasks[cellLines.lines[cell][i]];
            count += (mine & line) == line;
        }
        return count;
    }
    std::vector<Entry> table_;
};

// The moves worth searching, most promising first: lines completed, then lines blocked, then the
// table's move, then the rest; of the cells on no line either player can complete, only one. And
// how many lines each player can still complete, which bound what is to come.
struct Moves {
    std::array<std::int8_t, cellCount> cells;
    int count = 0;
    int mineOpen = 0, theirsOpen = 0;
};

void orderMoves(Mask mine, Mask theirs, int remembered, Moves& moves)
{
    const Mask free = ~(mine | theirs);
    Mask live = 0, wins = 0, blocks = 0;
    for (const Mask line : lineMasks) {
        const Mask open = line & free;
        if (!open)
            continue;
        const bool anyMine = line & mine, anyTheirs = line & theirs;
        if (anyMine && anyTheirs)
            continue;
        live |= open;
        moves.mineOpen += !anyTheirs;
        moves.theirsOpen += !anyMine;
        if (std::popcount(open) == 1)
            (anyMine ? wins : blocks) |= open;
    }
    const auto add = [&](Mask cells) {
        for (Mask rest = cells; rest; rest &= rest - 1)
            moves.cells[moves.count++] = static_cast<std::int8_t>(std::countr_zero(rest));
    };
    Mask rest = live;
    add(wins & rest);
    rest &= ~wins;
    add(blocks & rest);
    rest &= ~blocks;
    if (remembered >= 0 && (rest & bit(remembered))) {
        add(bit(remembered));
        rest &= ~bit(remembered);
    }
    add(rest);
    if (const Mask dead = free & ~live)
        add(dead & -dead);
}

int Solver::value(Mask mine, Mask theirs, int alpha, int beta, int* best)
{
    ++positions;
    if (!~(mine | theirs))
        return 0;
    Entry& entry = table_[mix(mine, theirs) >> (64 - tableBits)];
    int remembered = -1;
    if (entry.mine == mine && entry.theirs == theirs && (mine | theirs)) {
        remembered = entry.move;
        if (!best && (entry.bound == Bound::exact || (entry.bound == Bound::lower && entry.value >= beta) ||
                      (entry.bound == Bound::upper && entry.value <= alpha)))
            return entry.value;
    }
    Moves moves;
    orderMoves(mine, theirs, remembered, moves);
    // No more lines than each can still complete are to come.
    if (!best && moves.mineOpen <= alpha)
        return moves.mineOpen;
    if (!best && -moves.theirsOpen >= beta)
        return -moves.theirsOpen;
    const int floor = alpha;
    int bestValue = -rules::lineCount - 1, bestMove = moves.cells[0];
    for (int i = 0; i < moves.count; ++i) {
        const int cell = moves.cells[i];
        const Mask claimed = mine | bit(cell);
        const int gain = completedBy(claimed, cell);
        // worth = gain - the other's value: the other's window is this one's, turned and moved by gain.
        const int worth = gain - value(theirs, claimed, gain - beta, gain - alpha, nullptr);
        if (worth > bestValue) {
            bestValue = worth;
            bestMove = cell;
            alpha = std::max(alpha, worth);
            if (alpha >= beta)
                break;
        }
    }
    entry = {mine, theirs, static_cast<std::int8_t>(bestValue),
             bestValue <= floor ? Bound::upper : bestValue >= beta ? Bound::lower : Bound::exact,
             static_cast<std::int8_t>(bestMove)};
    if (best)
        *best = bestMove;
    return bestValue;
}

} // namespace

ExactMove exactEnd(const Board& board)
{
    Solver solver;
    ExactMove move;
    const int me = board.turn();
    move.value = solver.value(board.cells(me), board.cells(board.next(me)), -rules::lineCount, rules::lineCount, &move.cell);
    move.positions = solver.positions;
    return move;
}

} // namespace computer
