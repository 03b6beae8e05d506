#pragma once
// Hard 1.1: the game's Hard, frozen on 2026-12-17 from computer/ at commit c2eeacd as the engine
// was being replaced, so that the new one is measured against the old one as it played (see
// engine.cpp). The same position and seed give the same move as it did. Self-contained beside
// rules/lines.h, so that no change to computer/ reaches it.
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
