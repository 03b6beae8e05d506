#pragma once
// The record of one game, beside the balls that are its board: the number of players, every move
// in order (its cell, and whether the computer made it; its player follows from the order), the
// moves taken back that Redo can play again, and the computer's seats and strength. It knows no
// window and no engine. Its text is the one notation of games and positions (docs/ARCHITECTURE.md, "The
// record"): the page keeps it for its tab, and tests, fuzzers and benches write positions in it.
#include "rules/strength.h"
#include "rules/players.h"

#include <array>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace rules {

struct Move {
    int cell = 0; // 0..63
    bool byComputer = false;
    friend bool operator==(const Move&, const Move&) = default;
};

struct Record {
    int players = 0; // 2..4 once chosen; 0 before, when there is no board
    std::array<bool, slotCount> computer{}; // the computer's seats, kept from game to game
    Strength strength = firstStrength;
    std::vector<Move> moves; // those on the board, in order, then those Undo took back
    int played = 0;          // how many of the moves are on the board

    // The slot that made the move at this place in the order; Blue moves first.
    int slotOf(int move) const { return move % players; }
    int turn() const { return players ? slotOf(played) : 0; }
    bool everySeatComputer() const;
    // The player in each cell of the board, or -1 where it is free.
    std::array<int, 64> owners() const;

    // A new move on the board: what could have been redone is forgotten.
    void play(int cell, bool byComputer);
    // How many moves stay on the board after an Undo: the last person's move goes with every
    // move after it, or with every seat the computer's the last move alone; with no person's
    // move, none goes.
    int undoneTo() const;
    // How many are on it after a Redo: the next move taken back, and the computer's moves after
    // it (with every seat the computer's, the next move alone).
    int redoneTo() const;

    friend bool operator==(const Record&, const Record&) = default;
};

// "2 R hard: B111 R121* B112 | R122*": the players, the computer's seats ("-" for none), its
// strength, then every move: its player's letter, its cell as level, row and column counted from
// 1, and "*" when the computer made it; the moves after "|" were taken back. A record with no
// board yet has no text.
std::string write(const Record& record);
// The record a text writes, if it writes one exactly as write would; otherwise none, and why.
std::optional<Record> readRecord(std::string_view text, std::string* why = nullptr);
// The same of a text written while the computer had three strengths, easy, medium and hard: the
// hard of then is Expert now.
std::optional<Record> readThreeStrengthRecord(std::string_view text, std::string* why = nullptr);

} // namespace rules
