#pragma once
// The tournament's report: per pairing the subject's results with their intervals, its results
// from each seat, its time per move; each player's time over the whole tournament; the targets.
// As aligned plain text, or as Markdown tables.
#include "bench/tournament/match.h"

#include <array>
#include <cstdint>
#include <string>
#include <vector>

namespace tournament {

struct Standing {
    std::string name;
    Kind subject = Kind::hard;
    int games = 0;
    std::array<int, 3> outcomes{};                // by Outcome
    std::array<std::array<int, 3>, 4> bySeat{};   // the subject's outcomes from each seat
    double subjectLines = 0, otherLines = 0;      // sums over the games
    std::vector<double> seconds;                  // the subject's moves
    std::int64_t playouts = 0;
};

class Report {
public:
    explicit Report(bool markdown) : markdown(markdown) {}
    // The games in the order of their numbers.
    void add(const Pairing& pairing, const std::vector<Game>& games);
    void print(int games) const;

private:
    void printPairings() const;
    void printSeats() const;
    void printTimes() const;
    void printTargets() const;

    bool markdown;
    std::vector<Standing> standings;
    std::array<std::vector<double>, kindCount> secondsByKind; // every seat's moves
};

} // namespace tournament
