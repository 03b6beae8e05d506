#pragma once
// Positions for the engine's tests and the yardsticks': a board drawn as text, and random games
// from a generator of the tests' own, so that they are the same on every machine.
#include "computer/engine.h"

#include <cstdint>
#include <string_view>
#include <vector>

namespace positions {

using Mask = std::uint64_t;

constexpr Mask bit(int cell) { return Mask{1} << cell; }

inline Mask occupiedOf(const computer::Position& position)
{
    Mask occupied = 0;
    for (Mask slot : position.cells)
        occupied |= slot;
    return occupied;
}

// A board as text: 64 cells, level by level, rows of four; '.' is free, B R G Y the players.
// Blanks and bars are for the reader. The player to move follows from the number of balls.
inline computer::Position board(std::string_view text, int players)
{
    computer::Position position;
    position.players = players;
    int cell = 0, claimed = 0;
    for (char c : text) {
        if (c == ' ' || c == '|' || c == '\n')
            continue;
        const std::size_t slot = std::string_view("BRGY").find(c);
        if (slot != std::string_view::npos) {
            position.cells[slot] |= bit(cell);
            ++claimed;
        }
        ++cell;
    }
    position.turn = claimed % players;
    return position;
}

struct Dice {
    std::uint64_t state;
    std::uint64_t next()
    {
        state = state * 6364136223846793005u + 1442695040888963407u;
        return state >> 33;
    }
    int below(int bound) { return static_cast<int>(next() % static_cast<std::uint64_t>(bound)); }
};

// A position after `moves` random claims, in turn from Blue.
inline computer::Position randomGame(Dice& dice, int players, int moves)
{
    computer::Position position;
    position.players = players;
    for (int move = 0; move < moves; ++move) {
        std::vector<int> free;
        for (int cell = 0; cell < 64; ++cell)
            if (!(occupiedOf(position) & bit(cell)))
                free.push_back(cell);
        position.cells[position.turn] |= bit(free[dice.below(static_cast<int>(free.size()))]);
        position.turn = (position.turn + 1) % players;
    }
    return position;
}

} // namespace positions
