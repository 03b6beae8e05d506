#pragma once
// A pairing's games tallied: the subject's wins, ties and losses, from each seat, every place's
// wins, the lines, and the subject's time and work.
#include "bench/tournament/match.h"

#include <array>
#include <cstdint>
#include <string>
#include <vector>

namespace tournament {

constexpr int win = static_cast<int>(Outcome::win), tie = static_cast<int>(Outcome::tie), loss = static_cast<int>(Outcome::loss);

struct Standing {
    std::string name;
    Pairing pairing;
    int games = 0;
    std::array<int, 3> outcomes{};              // the subject's, by Outcome
    std::array<std::array<int, 3>, 4> bySeat{}; // the subject's outcomes from each seat
    std::array<int, 4> winsByPlace{};           // each place of the lineup's wins
    double subjectLines = 0, otherLines = 0;    // sums over the games
    std::vector<double> seconds;                // the subject's moves
    std::int64_t playouts = 0;

    Kind subject() const { return pairing.lineup[0]; }
    double rate(int outcome) const { return 100.0 * outcomes[static_cast<std::size_t>(outcome)] / games; }
};

// The games in the order of their numbers.
Standing tally(const Pairing& pairing, const std::vector<Game>& games);

} // namespace tournament
