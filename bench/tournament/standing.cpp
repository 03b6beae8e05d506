/*
 * Sums one pairing's games into a Standing in a single pass, leaving lines as totals that the
 * reader divides by the number of games.
 */
#include "bench/tournament/standing.h"

namespace tournament {

Standing tally(const Pairing& pairing, const std::vector<Game>& games)
{
    Standing standing;
    standing.name = nameOf(pairing);
    standing.pairing = pairing;
    for (const Game& game : games) {
        const int outcome = static_cast<int>(game.outcome);
        ++standing.games;
        ++standing.outcomes[static_cast<std::size_t>(outcome)];
        ++standing.bySeat[static_cast<std::size_t>(game.subjectSeat)][static_cast<std::size_t>(outcome)];
        // A negative winner is credited to no place, so the places' wins can add up to less than
        // the games.
        if (game.winner >= 0)
            ++standing.winsByPlace[static_cast<std::size_t>(game.winner)];
        standing.subjectLines += game.subjectLines;
        standing.otherLines += game.otherLines;
        standing.seconds.insert(standing.seconds.end(), game.subjectSeconds.begin(), game.subjectSeconds.end());
        standing.playouts += game.subjectPlayouts;
    }
    return standing;
}

} // namespace tournament
