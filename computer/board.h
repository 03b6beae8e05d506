#pragma once
// A position as the engine plays it: each player's cells as a 64-bit mask, and what the 76
// lines make of them, kept up to date move by move: the lines each player has completed, the
// free cells that would complete a line (threats), the free cells that would make two, three or
// four threats at once (forks), and the lines each player could still complete through each
// cell. Copying one is cheap; nothing is ever taken back.
#include "computer/engine.h"
#include "rules/lines.h"

#include <array>
#include <bit>
#include <cstdint>

namespace computer {

using Mask = std::uint64_t;
inline constexpr int cellCount = 64;
inline constexpr int slotCount = 4;
inline constexpr Mask everyCell = ~Mask{0};
constexpr Mask bit(int cell) { return Mask{1} << cell; }

// The lines through each cell (four, or seven on the corners and the middle), from the rules' table.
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

constexpr std::array<Mask, rules::lineCount> makeLineMasks()
{
    std::array<Mask, rules::lineCount> masks{};
    for (int l = 0; l < rules::lineCount; ++l)
        for (int cell : rules::lines[l])
            masks[l] |= bit(cell);
    return masks;
}
inline constexpr std::array<Mask, rules::lineCount> lineMasks = makeLineMasks();

class Board {
public:
    // A position that check() accepts.
    explicit Board(const Position& position);

    // The player to move claims a free cell; the turn passes on.
    void play(int cell);

    int players() const { return players_; }
    int turn() const { return turn_; }
    int next(int slot) const { return slot + 1 == players_ ? 0 : slot + 1; }
    Mask cells(int slot) const { return cells_[slot]; }
    Mask occupied() const { return occupied_; }
    Mask free() const { return ~occupied_; }
    int freeCount() const { return freeCount_; }
    // The free cell at this place of a list of them, 0 .. freeCount() - 1, in no order.
    int freeCell(int place) const { return freeCells_[static_cast<std::size_t>(place)]; }
    bool full() const { return freeCount_ == 0; }
    // Whether no line can be completed any more: the lines stand as they will at the end.
    bool settled() const { return liveLines_ == 0; }
    int lines(int slot) const { return lines_[slot]; }
    // Free cells completing at least one line of the slot.
    Mask threats(int slot) const { return threats_[slot] & ~occupied_; }
    // Free cells on at least this many lines (two to four) holding two of the slot's balls and
    // no other's: taking one makes as many threats at once.
    Mask forks(int slot, int threats = 2) const { return forks_[slot][static_cast<std::size_t>(threats - 2)] & ~occupied_; }
    // Lines through the cell that the slot could still complete.
    int openThrough(int slot, int cell) const { return openThrough_[slot][cell]; }

private:
    static constexpr std::int8_t nobody = -1, mixed = -2;
    void claim(int cell, int slot);
    void twos(int line, int slot, int change);
    void closes(int line, int slot);

    std::array<Mask, slotCount> cells_{};
    Mask occupied_ = 0;
    int players_ = 2;
    int turn_ = 0;
    int freeCount_ = cellCount;
    int liveLines_ = rules::lineCount; // lines neither complete nor holding two players' balls
    std::array<int, slotCount> lines_{};
    std::array<Mask, slotCount> threats_{};
    std::array<std::array<Mask, slotCount - 1>, slotCount> forks_{}; // by the threats made, two to four
    std::array<std::int8_t, cellCount> freeCells_{};
    std::array<std::int8_t, cellCount> freePlace_{}; // each free cell's place in freeCells_
    std::array<std::int8_t, rules::lineCount> owner_{};  // nobody, mixed, or the one slot on it
    std::array<std::int8_t, rules::lineCount> balls_{};
    std::array<std::array<std::int8_t, cellCount>, slotCount> twoLines_{}; // per slot and free cell
    std::array<std::array<std::int8_t, cellCount>, slotCount> openThrough_{};
};

} // namespace computer
