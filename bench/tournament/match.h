#pragma once
// One game of a pairing: seats rotated from game to game, every seat's seed derived from the
// tournament's fixed seed, the game's number and the seat, so that a game plays the same
// whichever thread plays it and whenever.
#include "bench/tournament/players.h"

#include <array>
#include <cstdint>
#include <string>
#include <vector>

namespace tournament {

struct Pairing {
    std::vector<Kind> lineup; // the first is the subject, the player reported on
    bool rotate = true;       // false: the subject always sits first
    int fraction = 1;         // it plays this fraction of the run's games: 1, or 1 in 4, ...
};

std::string nameOf(const Pairing& pairing);

enum class Outcome { win, tie, loss };

struct Game {
    int subjectSeat = 0; // 0 moves first
    Outcome outcome = Outcome::tie;
    int winner = -1;     // the winner's place in the lineup; -1 for a tie
    int subjectLines = 0;
    double otherLines = 0; // the mean of the other seats' lines
    std::vector<double> subjectSeconds;
    std::int64_t subjectPlayouts = 0;
    std::array<std::vector<double>, kindCount> secondsByKind; // every seat's moves
    std::string fault; // what went wrong, if anything did; the game stops there
};

Game playGame(const Pairing& pairing, int game);

} // namespace tournament
