#pragma once
// The computer player: a position in, a free cell out. Plain C++ with no toolkit and no
// window, so the game, the tests and the benches all ask it the same way.
//
// The engine never throws and never ends the program: the window asks it from a timer event,
// and in the browser an exception would abort the page. Every answer is a Choice that the caller
// must check: either a free cell, or the reason why there is none. A full board has no move
// (Refusal::boardFull); a position that no game can reach is a misuse and is refused with its
// reason, never searched.
//
// The same position, strength and seed give the same cell on every machine and build: the
// search is limited by a count of playouts, never by a clock, and its randomness comes from
// the seed alone.
#include "rules/strength.h"

#include <array>
#include <cstdint>

namespace computer {

// The cells of each player slot as a mask (bit c is cell c), the number of players and the
// slot to move. Slots 0 .. players - 1 are in play and move in that order, Blue first.
struct Position {
    std::array<std::uint64_t, 4> cells{};
    int players = 2;
    int turn = 0;
};

enum class Refusal {
    none,
    boardFull,           // every cell is claimed: the game is over
    playersOutOfRange,   // players is not 2, 3 or 4
    turnOutOfPlay,       // turn is not a slot in play
    cellsOverlap,        // a cell belongs to two slots
    cellsOfAbsentPlayer, // a slot not in play owns cells
    countsAgainstTurn,   // the players' numbers of cells do not fit a game that began with Blue
                         // and passed the turn one by one to the slot to move
};

struct Choice {
    int cell = -1;                        // 0..63 when refusal is none
    Refusal refusal = Refusal::none;
    std::int64_t playouts = 0;            // the work spent to choose it
    explicit operator bool() const { return refusal == Refusal::none; }
};

// What one move may spend: a count of work, never a clock. Each strength has its own; tests and
// fuzzers take a strength's and lower its playouts to run quickly.
struct Effort {
    std::int64_t playouts = 0; // at least 1
    std::int64_t moves = 0;    // the most moves all the playouts may play together; 0: no bound
    int noise = 0;             // how far a weaker player's judgement strays, at random, in
                               // hundredths of a tie
    int exactFree = 0;         // two players: searched exactly to the end from this few free cells
    int overlook = 0;          // how often, in hundredths, a beginner misses a chance: each cell
                               // completing a line of three, its own or the next player's
};
Effort effortOf(rules::Strength strength) noexcept;

// The move for the slot to move at the given strength; equal moves are told apart by the seed.
[[nodiscard]] Choice chooseMove(const Position& position, rules::Strength strength, std::uint64_t seed) noexcept;
[[nodiscard]] Choice chooseMove(const Position& position, const Effort& effort, std::uint64_t seed) noexcept;

// The move the strongest player would make for the slot to move, the same every time it is
// asked about the same position.
[[nodiscard]] Choice hint(const Position& position) noexcept;

// Why a position was refused, in a few words for a log or a test's failure message.
const char* refusalText(Refusal refusal) noexcept;

// Whether a game can reach this position, with the first reason it cannot; boardFull is
// reported only for a reachable full board.
Refusal check(const Position& position) noexcept;

} // namespace computer
