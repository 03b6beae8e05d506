#pragma once
// Players the engine does not define, to measure it against. Each takes a position of a game in
// progress (legal, with a free cell) and a seeded random source for its ties, and returns a free
// cell; the same position and source give the same cell on every machine.
#include "computer/engine.h"

#include <cstdint>

namespace yardsticks {

// splitmix64 with the high 32 bits scaled to a range: the same numbers on every machine,
// compiler and standard library.
class Random {
public:
    explicit constexpr Random(std::uint64_t seed) : state(seed) {}

    constexpr std::uint64_t next()
    {
        std::uint64_t z = (state += 0x9e3779b97f4a7c15u);
        z = (z ^ (z >> 30)) * 0xbf58476d1ce4e5b9u;
        z = (z ^ (z >> 27)) * 0x94d049bb133111ebu;
        return z ^ (z >> 31);
    }

    // 0 .. bound - 1, bound at most 2^32.
    constexpr std::uint32_t below(std::uint32_t bound) { return static_cast<std::uint32_t>(((next() >> 32) * bound) >> 32); }

private:
    std::uint64_t state;
};

using Yardstick = int (*)(const computer::Position& position, Random& random);

// The cell completing most of its own lines; else the cell on most lines where one other player
// holds three and the fourth is free; else the cell on most lines holding no other player's ball.
int greedyMove(const computer::Position& position, Random& random);

// Its move and the next player's reply over lines counted, then completions and blocks until
// the board is quiet (planner.cpp).
int plannerMove(const computer::Position& position, Random& random);

// A person new to the game: it sees only the lines within one plane, notices each chance on them
// (its own line to complete, another's three to block) three times in four, and otherwise takes a
// free cell on the most of those lines still open to it.
int noviceMove(const computer::Position& position, Random& random);

// Any free cell, each as likely.
int randomMove(const computer::Position& position, Random& random);

// The game's Hard before its engine was replaced, frozen (bench/hard_1_1); -1 where it refuses.
int hardOneOneMove(const computer::Position& position, Random& random);

inline std::uint64_t occupiedOf(const computer::Position& position)
{
    std::uint64_t occupied = 0;
    for (std::uint64_t slot : position.cells)
        occupied |= slot;
    return occupied;
}

} // namespace yardsticks
