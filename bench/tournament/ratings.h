#pragma once
// Ratings from the two-player pairings, as one round robin: a Bradley–Terry model fitted to every
// player's score against each other (a win 1, a tie ½), on the Elo scale (400 points: ten to one
// odds), random at 0. Each pairing counts one tie more than it played, so that a player who won
// every game is still rated finitely.
#include "bench/tournament/standing.h"

#include <vector>

namespace tournament {

struct Rating {
    Kind kind;
    double elo = 0;
    double half95 = 0; // the half width of its 95 % interval, from the fit's curvature, against random's
    int games = 0;
};

// Strongest first; none where no two-player pairing between two players was played.
std::vector<Rating> rate(const std::vector<Standing>& standings);

} // namespace tournament
