#include "computer/board.h"

namespace computer {

Board::Board(const Position& position) : players_(position.players)
{
    owner_.fill(nobody);
    for (int cell = 0; cell < cellCount; ++cell) {
        freeCells_[cell] = freePlace_[cell] = static_cast<std::int8_t>(cell);
        for (auto& open : openThrough_)
            open[cell] = cellLines.count[cell];
    }
    for (int slot = 0; slot < players_; ++slot)
        for (Mask rest = position.cells[slot]; rest; rest &= rest - 1)
            claim(std::countr_zero(rest), slot);
    turn_ = position.turn;
}

void Board::play(int cell)
{
    claim(cell, turn_);
    turn_ = next(turn_);
}

void Board::claim(int cell, int slot)
{
    cells_[slot] |= bit(cell);
    occupied_ |= bit(cell);
    const int last = freeCells_[--freeCount_], place = freePlace_[cell];
    freeCells_[place] = static_cast<std::int8_t>(last);
    freePlace_[last] = static_cast<std::int8_t>(place);
    for (int i = 0; i < cellLines.count[cell]; ++i) {
        const int l = cellLines.lines[cell][i];
        const int owner = owner_[l], balls = ++balls_[l];
        if (owner == mixed)
            continue;
        if (owner == nobody) {
            owner_[l] = static_cast<std::int8_t>(slot);
            for (int other = 0; other < players_; ++other)
                if (other != slot)
                    closes(l, other);
        } else if (owner == slot) {
            if (balls == 2) {
                twos(l, slot, +1);
            } else if (balls == 3) {
                twos(l, slot, -1);
                threats_[slot] |= lineMasks[l] & ~occupied_;
            } else {
                ++lines_[slot];
                --liveLines_; // complete: no one can add to it
            }
        } else { // the line is spoilt for its owner
            if (balls == 3)
                twos(l, owner, -1);
            closes(l, owner);
            owner_[l] = mixed;
            --liveLines_; // no one can complete it any more
        }
    }
}

// A line the slot can no longer complete: one open line fewer through each of its cells.
void Board::closes(int line, int slot)
{
    for (Mask rest = lineMasks[line]; rest; rest &= rest - 1)
        --openThrough_[slot][std::countr_zero(rest)];
}

// The free cells of a line of two of the slot's balls: one more line of two through each, or one fewer.
void Board::twos(int line, int slot, int change)
{
    for (Mask rest = lineMasks[line] & ~occupied_; rest; rest &= rest - 1) {
        const int cell = std::countr_zero(rest);
        const int count = twoLines_[slot][cell] += static_cast<std::int8_t>(change);
        for (int threats = 2; threats <= slotCount; ++threats) {
            Mask& forks = forks_[slot][static_cast<std::size_t>(threats - 2)];
            forks = count >= threats ? forks | bit(cell) : forks & ~bit(cell);
        }
    }
}

} // namespace computer
