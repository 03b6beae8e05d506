#pragma once
// The tournament's report: per pairing the subject's results with their intervals, its results
// from each seat, its time per move; each player's time over the whole tournament; the ratings;
// the targets. As aligned plain text, or as Markdown tables.
#include "bench/tournament/standing.h"

#include <array>
#include <vector>

namespace tournament {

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
    void printRatings() const;
    void printTargets() const;

    bool markdown;
    std::vector<Standing> standings;
    std::array<std::vector<double>, kindCount> secondsByKind; // every seat's moves
};

} // namespace tournament
