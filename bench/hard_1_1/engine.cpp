// Hard 1.1, frozen: the computer player's Hard as the game shipped it, an alpha-beta search, kept
// as a yardstick for the engines that come after it. Copied on 2026-12-17 from computer/engine.cpp
// at commit c2eeacd, with linemasks.h and random.h, into a namespace of its own; only its public
// face changed (one function, Hard's limits, no strengths). Never tune it: its games against a
// newer engine mean something only while it plays as it did.
//
// One search for every strength: alpha-beta with iterative deepening and a table of positions
// seen. With two players the other plays its best; with three or four, each other player's reply
// is the one a plain player makes (see expectedReplies), so that the search reaches as deep as
// the forks that win a line against several blockers. Weaker strengths are the same search,
// shallower and noisier.
#include "bench/hard_1_1/engine.h"

#include "bench/hard_1_1/linemasks.h"
#include "bench/hard_1_1/random.h"

#include <algorithm>
#include <array>
#include <bit>
#include <cstdint>
#include <limits>
#include <vector>

namespace hard11 {
namespace {

using Mask = std::uint64_t;
constexpr int cellCount = 64;
constexpr int slotCount = 4;
constexpr Mask everyCell = ~Mask{0};
constexpr Mask bit(int cell) { return Mask{1} << cell; }

// Values are in thousandths of a line, from the searching player's side.
constexpr int line = 1000;
constexpr int infinity = 1 << 28;
// A line of one player's balls and free cells, by its number of balls.
constexpr std::array<int, 3> openLine = {0, 6, 40};
// Three or four players: a free cell on n of the searching player's lines of two, at n plus the
// empty seats; a move there making one line of three more than the others can block keeps one.
constexpr std::array<int, 6> forkValue = {0, 0, 0, 60, 300, 300};
constexpr int inHand = line / 4; // a line completed now, over one that the search only expects
constexpr int historyCap = 200'000; // below the order's weight of completing or blocking a line

struct Limits {
    int depth;                // deepest iteration
    std::int64_t positions;   // budget of positions searched
    int noise;                // the most added to a move's value at random
    int exactFree;            // two players: searched to the end, whatever the budget, with this few free cells
};

constexpr Limits hard = {cellCount, 25'000, 0, 10};

struct CellLines {
    std::array<std::array<std::int8_t, 7>, cellCount> lines{};
    std::array<std::int8_t, cellCount> count{};
};

constexpr CellLines makeCellLines()
{
    CellLines through;
    for (int l = 0; l < rules::lineCount; ++l)
        for (int cell : rules::lines[l])
            through.lines[cell][through.count[cell]++] = static_cast<std::int8_t>(l);
    return through;
}

inline constexpr CellLines cellLines = makeCellLines();

constexpr std::array<std::array<Mask, cellCount>, slotCount> makeZobrist()
{
    std::array<std::array<Mask, cellCount>, slotCount> keys{};
    Random random(0x6b6f7276656c6c65u);
    for (auto& slot : keys)
        for (Mask& key : slot)
            key = random.next();
    return keys;
}

inline constexpr auto zobrist = makeZobrist();

enum class Bound : std::uint8_t { exact, lower, upper };

struct Entry {
    Mask key = 0;
    std::int32_t value = 0;
    std::int8_t depth = -1;
    Bound bound = Bound::exact;
    std::int8_t move = -1;
};

// 2^16 entries of 16 bytes: one mebibyte, small enough for a phone's browser.
constexpr int tableBits = 16;

constexpr int mixed = -2, nobody = -1;

// Why no game reaches a position; only none leads to a search.
enum class Refusal { none, boardFull, playersOutOfRange, turnOutOfPlay, cellsOverlap, cellsOfAbsentPlayer, countsAgainstTurn };

struct LineState {
    std::array<std::int8_t, rules::lineCount> owner; // nobody, mixed, or the one slot on it
    std::array<std::int8_t, rules::lineCount> balls;
};

class Search {
public:
    Search(const Position& position, const Limits& limits, std::uint64_t seed)
        : players(position.players), me(position.turn), limits(limits), random(seed), table(std::size_t{1} << tableBits)
    {
        lines.owner.fill(nobody);
        for (int slot = 0; slot < players; ++slot)
            for (Mask rest = position.cells[slot]; rest; rest &= rest - 1)
                play(std::countr_zero(rest), slot);
    }

    int choose();
    std::int64_t positions = 0;

private:
    int next(int slot) const { return slot + 1 == players ? 0 : slot + 1; }
    int freeCells() const { return cellCount - claimed; }

    void play(int cell, int slot)
    {
        cells[slot] |= bit(cell);
        occupied |= bit(cell);
        key ^= zobrist[slot][cell];
        ++claimed;
        for (int i = 0; i < cellLines.count[cell]; ++i) {
            const int l = cellLines.lines[cell][i];
            const int mine = ++counts[slot][l], balls = ++lines.balls[l];
            lines.owner[l] = static_cast<std::int8_t>(mine == balls ? slot : mixed);
        }
    }
    void undo(int cell, int slot)
    {
        cells[slot] &= ~bit(cell);
        occupied &= ~bit(cell);
        key ^= zobrist[slot][cell];
        --claimed;
        for (int i = 0; i < cellLines.count[cell]; ++i) {
            const int l = cellLines.lines[cell][i];
            --counts[slot][l];
            const int balls = --lines.balls[l];
            if (balls == 0)
                lines.owner[l] = nobody;
            else if (lines.owner[l] == mixed)
                for (int other = 0; other < players; ++other)
                    if (counts[other][l] == balls)
                        lines.owner[l] = static_cast<std::int8_t>(other);
        }
    }

    int evaluate(int mover);
    int orderMoves(int mover, int first, std::array<std::int8_t, cellCount>& moves);
    int linesCompletedBy(int cell, int slot) const;
    int expectedReplies(int mover, std::array<std::int8_t, cellCount>& moves) const;
    int alphaBeta(int depth, int alpha, int beta, int mover);

    const int players;
    const int me;
    std::array<Mask, slotCount> cells{};
    Mask occupied = 0;
    Mask key = 0;
    int claimed = 0;
    LineState lines{};
    std::array<std::array<std::int8_t, rules::lineCount>, slotCount> counts{};
    const Limits limits;
    Random random;
    std::int64_t budget = 0;
    bool stopped = false;
    std::vector<Entry> table;
    std::array<int, cellCount> history{};
    std::array<std::array<std::uint8_t, cellCount>, slotCount> gain{};
    std::array<int, cellCount> building{};
};

// Each player's completed lines, plus the lines of three settled as if the players, in turn from
// the one to move, took the free cell worth most to them (their own line first, else a block),
// plus what the open lines promise. The value is the searching player's total less the best
// other player's.
int Search::evaluate(int mover)
{
    std::array<int, slotCount> total{};
    Mask hot = 0;
    for (int l = 0; l < rules::lineCount; ++l) {
        const int owner = lines.owner[l];
        if (owner < 0)
            continue;
        const int balls = lines.balls[l];
        if (balls == 4) {
            total[owner] += line;
        } else if (balls == 3) {
            const int cell = std::countr_zero(lineMasks[l] & ~occupied);
            ++gain[owner][cell];
            hot |= bit(cell);
        } else {
            total[owner] += openLine[balls];
            if (balls == 2 && owner == me && players > 2)
                for (Mask rest = lineMasks[l] & ~occupied; rest; rest &= rest - 1)
                    ++building[std::countr_zero(rest)];
        }
    }
    if (players > 2) {
        for (Mask rest = ~occupied; rest; rest &= rest - 1) {
            const int cell = std::countr_zero(rest);
            total[me] += forkValue[std::min(building[cell], 4) + 4 - players];
            building[cell] = 0;
        }
    }
    // As the search expects them: the others take their own lines and block only the searching
    // player's. A player with nothing to take or block moves elsewhere.
    int slot = mover, passes = 0;
    for (Mask left = hot; left;) {
        int best = -1, bestPriority = 0;
        for (Mask rest = left; rest; rest &= rest - 1) {
            const int cell = std::countr_zero(rest);
            int priority = 3 * gain[slot][cell];
            for (int other = 0; other < players; ++other)
                if (other != slot && (slot == me || other == me))
                    priority += gain[other][cell];
            if (priority > bestPriority)
                best = cell, bestPriority = priority;
        }
        if (best >= 0) {
            total[slot] += line * gain[slot][best];
            left &= ~bit(best);
            passes = 0;
        } else if (++passes == players) {
            break;
        }
        slot = next(slot);
    }
    for (Mask rest = hot; rest; rest &= rest - 1)
        for (int other = 0; other < players; ++other)
            gain[other][std::countr_zero(rest)] = 0;
    int rival = -infinity;
    for (int other = 0; other < players; ++other)
        if (other != me)
            rival = std::max(rival, total[other]);
    return total[me] - rival;
}

int Search::linesCompletedBy(int cell, int slot) const
{
    int completed = 0;
    for (int i = 0; i < cellLines.count[cell]; ++i) {
        const Mask mask = lineMasks[cellLines.lines[cell][i]];
        completed += (cells[slot] & mask) == (mask & ~bit(cell));
    }
    return completed;
}

// The free cells, most promising first: the table's move, then lines completed, lines blocked,
// lines built, and cells that caused cut-offs before. Ties keep the order of cell indices.
int Search::orderMoves(int mover, int first, std::array<std::int8_t, cellCount>& moves)
{
    std::array<int, cellCount> score{};
    int count = 0;
    for (Mask rest = ~occupied; rest; rest &= rest - 1) {
        const int cell = std::countr_zero(rest);
        int value = history[cell];
        for (int i = 0; i < cellLines.count[cell]; ++i) {
            const int l = cellLines.lines[cell][i];
            const int owner = lines.owner[l], balls = lines.balls[l];
            if (owner == nobody)
                value += 4;
            else if (owner == mover)
                value += balls == 3 ? 1'000'000 : balls == 2 ? 400 : 30;
            else if (owner != mixed)
                value += balls == 3 ? 500'000 : balls == 2 ? 300 : 20;
        }
        if (cell == first)
            value = infinity;
        score[cell] = value;
        moves[count++] = static_cast<std::int8_t>(cell);
    }
    for (int i = 1; i < count; ++i) { // few moves: an insertion sort, stable
        const std::int8_t move = moves[i];
        int j = i;
        for (; j > 0 && score[moves[j - 1]] < score[move]; --j)
            moves[j] = moves[j - 1];
        moves[j] = move;
    }
    return count;
}

// With three or four players, the others as the searching player expects them, which leaves the
// search the depth to build forks: each takes its own line when it can, else blocks the searching
// player's lines of three (any of the cells blocking most), else builds on the cell on most lines
// holding no other player's ball. They answer threats but lay no plans against one player.
int Search::expectedReplies(int mover, std::array<std::int8_t, cellCount>& moves) const
{
    for (const int target : {mover, me}) {
        std::array<int, cellCount> gains{};
        int most = 0;
        for (int l = 0; l < rules::lineCount; ++l)
            if (lines.owner[l] == target && lines.balls[l] == 3) {
                const int cell = std::countr_zero(lineMasks[l] & ~occupied);
                most = std::max(most, ++gains[cell]);
            }
        if (most == 0)
            continue;
        int count = 0;
        for (int cell = 0; cell < cellCount; ++cell)
            if (gains[cell] == most)
                moves[count++] = static_cast<std::int8_t>(cell);
        return count;
    }
    int best = -1, most = -1;
    for (Mask rest = ~occupied; rest; rest &= rest - 1) {
        const int cell = std::countr_zero(rest);
        int clear = 0;
        for (int i = 0; i < cellLines.count[cell]; ++i) {
            const int owner = lines.owner[cellLines.lines[cell][i]];
            clear += owner == nobody || owner == mover;
        }
        if (clear > most)
            best = cell, most = clear;
    }
    moves[0] = static_cast<std::int8_t>(best);
    return 1;
}

int Search::alphaBeta(int depth, int alpha, int beta, int mover)
{
    ++positions;
    if (occupied == everyCell || depth == 0)
        return evaluate(mover);
    if (positions > budget) {
        stopped = true;
        return 0;
    }
    Entry& entry = table[key & ((Mask{1} << tableBits) - 1)];
    int first = -1;
    if (entry.key == key) {
        first = entry.move;
        if (entry.depth >= depth && (entry.bound == Bound::exact || (entry.bound == Bound::lower && entry.value >= beta) ||
                                     (entry.bound == Bound::upper && entry.value <= alpha)))
            return entry.value;
    }
    std::array<std::int8_t, cellCount> moves;
    const bool maximising = mover == me;
    const int count = players > 2 && !maximising ? expectedReplies(mover, moves) : orderMoves(mover, first, moves);
    int best = maximising ? -infinity : infinity, bestMove = moves[0];
    int low = alpha, high = beta;
    for (int i = 0; i < count; ++i) {
        const int cell = moves[i];
        play(cell, mover);
        const int value = alphaBeta(depth - 1, low, high, next(mover));
        undo(cell, mover);
        if (stopped)
            return 0;
        if (maximising ? value > best : value < best) {
            best = value;
            bestMove = cell;
            if (maximising)
                low = std::max(low, best);
            else
                high = std::min(high, best);
            if (low >= high) {
                history[cell] = std::min(history[cell] + depth * depth, historyCap);
                break;
            }
        }
    }
    // A search that reached the full board holds at every depth.
    const int reach = depth >= freeCells() ? cellCount : depth;
    entry = {key, best, static_cast<std::int8_t>(reach),
             best <= alpha ? Bound::upper : best >= beta ? Bound::lower : Bound::exact, static_cast<std::int8_t>(bestMove)};
    return best;
}

int Search::choose()
{
    const int free = freeCells();
    const bool exact = players == 2 && free <= limits.exactFree;
    budget = exact ? std::numeric_limits<std::int64_t>::max() : limits.positions;
    const int deepest = exact ? free : std::min(limits.depth, free);

    struct RootMove {
        int cell;
        int bonus;          // a line in hand beats any noise; the noise holds weaker players back
        std::uint64_t tie;  // equal moves are told apart at random
    };
    std::vector<RootMove> moves;
    for (Mask rest = ~occupied; rest; rest &= rest - 1)
        moves.push_back({std::countr_zero(rest), 0, 0});
    for (std::size_t i = moves.size(); i > 1; --i)
        std::swap(moves[i - 1], moves[random.below(static_cast<std::uint32_t>(i))]);
    for (RootMove& move : moves) {
        move.bonus = (linesCompletedBy(move.cell, me) > 0 ? limits.noise + inHand : 0) +
                     static_cast<int>(random.below(static_cast<std::uint32_t>(limits.noise + 1)));
        move.tie = random.next();
    }
    {
        std::array<std::int8_t, cellCount> ordered;
        const int count = orderMoves(me, -1, ordered);
        std::array<int, cellCount> rank{};
        for (int i = 0; i < count; ++i)
            rank[ordered[i]] = i;
        std::stable_sort(moves.begin(), moves.end(), [&](const RootMove& a, const RootMove& b) { return rank[a.cell] < rank[b.cell]; });
    }

    int chosen = moves.front().cell;
    for (int depth = 1; depth <= deepest; ++depth) {
        int best = -infinity;
        std::size_t bestIndex = 0;
        std::size_t searched = 0;
        for (std::size_t i = 0; i < moves.size(); ++i) {
            const RootMove& move = moves[i];
            // Only a value that could equal or beat the best so far needs to be exact.
            const int floor = best == -infinity ? -infinity : best - move.bonus - 1;
            play(move.cell, me);
            const int value = alphaBeta(depth - 1, floor, infinity, next(me));
            undo(move.cell, me);
            if (stopped)
                break;
            ++searched;
            const int total = value + move.bonus;
            if (total > best || (total == best && move.tie > moves[bestIndex].tie)) {
                best = total;
                bestIndex = i;
            }
        }
        if (searched > 0)
            chosen = moves[bestIndex].cell; // the previous best is searched first, so a part will do
        if (stopped)
            break;
        std::rotate(moves.begin(), moves.begin() + static_cast<std::ptrdiff_t>(bestIndex), moves.begin() + static_cast<std::ptrdiff_t>(bestIndex) + 1);
    }
    return chosen;
}

Refusal check(const Position& position) noexcept
{
    const int players = position.players;
    if (players < 2 || players > slotCount)
        return Refusal::playersOutOfRange;
    Mask seen = 0;
    for (Mask slot : position.cells) {
        if (seen & slot)
            return Refusal::cellsOverlap;
        seen |= slot;
    }
    for (int slot = players; slot < slotCount; ++slot)
        if (position.cells[slot])
            return Refusal::cellsOfAbsentPlayer;
    if (position.turn < 0 || position.turn >= players)
        return Refusal::turnOutOfPlay;
    const int claimed = std::popcount(seen);
    if (claimed % players != position.turn)
        return Refusal::countsAgainstTurn;
    for (int slot = 0; slot < players; ++slot)
        if (std::popcount(position.cells[slot]) != claimed / players + (slot < claimed % players))
            return Refusal::countsAgainstTurn;
    return seen == everyCell ? Refusal::boardFull : Refusal::none;
}

} // namespace

int hardMove(const Position& position, std::uint64_t seed) noexcept
{
    if (check(position) != Refusal::none)
        return -1;
    Search search(position, hard, seed);
    return search.choose();
}

} // namespace hard11
