#pragma once
// Hard 1.1, frozen as a yardstick (see engine.cpp): the move the game's Hard chose before its
// engine was replaced, for the same position and seed. Self-contained beside rules/lines.h, so
// that no change to computer/ reaches it.
#include <array>
#include <cstdint>

namespace hard11 {

// The cells of each player slot as a mask (bit c is cell c), the number of players and the
// slot to move, Blue (slot 0) first.
struct Position {
    std::array<std::uint64_t, 4> cells{};
    int players = 2;
    int turn = 0;
};

// Hard's free cell for the slot to move; -1 for a full board or a position no game reaches.
int hardMove(const Position& position, std::uint64_t seed) noexcept;

} // namespace hard11
