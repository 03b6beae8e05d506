/*
 * Gathers the games of one pairing after another and prints them as an introduction and five
 * tables. add reduces a pairing's games to one Standing and also pools the move times of its games
 * by kind of player. The tables of pairings, seats and ratings are drawn from the standings, that
 * of times from the pool, and the targets from both. Nothing is cached between the print methods,
 * so a pairing must be added before print is called to appear in the report.
 */
#include "bench/tournament/report.h"

#include "bench/tournament/ratings.h"
#include "bench/tournament/table.h"
#include "bench/tournament/targets.h"

#include <cstdio>

namespace tournament {

void Report::add(const Pairing& pairing, const std::vector<Game>& games)
{
    // One standing for each call: a pairing added twice gets two rows, not one merged row.
    standings.push_back(tally(pairing, games));
    for (const Game& game : games)
        for (int kind = 0; kind < kindCount; ++kind) {
            const std::vector<double>& seconds = game.secondsByKind[static_cast<std::size_t>(kind)];
            // Appended, as a kind can play in several pairings; the standing itself keeps the
            // subject's moves alone.
            secondsByKind[static_cast<std::size_t>(kind)].insert(secondsByKind[static_cast<std::size_t>(kind)].end(), seconds.begin(),
                                                                 seconds.end());
        }
}

void Report::print(int games) const
{
    // The text is a printf format, hence the doubled percent signs; games is only quoted here, not
    // compared with the games added.
    std::printf("The computer player's tournament: %d games a pairing (a quarter or a tenth of them where a pairing is\n"
                "played only for the ratings), seats rotated from game to game but where a pairing names its first\n"
                "seat. Won, tied and lost are the first-named player's, each rate of wins and losses with its 95 %%\n"
                "Wilson interval; lines its mean final lines, others the mean of the other seats'. Times are the\n"
                "processor time of the thread that played the move; playouts/s the engine's work per second of it.\n\n",
                games);
    // Each call writes its table straight to standard output, so their order is the order of the
    // report.
    printPairings();
    printSeats();
    printTimes();
    printRatings();
    printTargets();
}

void Report::printPairings() const
{
    Table table("Pairings", {{"pairing", true}, {"games"}, {"won"}, {"won, 95 %"}, {"tied"}, {"lost"}, {"lost, 95 %"}, {"lines"},
                             {"others"}, {"median"}, {"99th"}, {"worst"}, {"playouts/s"}},
                markdown);
    for (const Standing& s : standings) {
        double total = 0;
        for (double seconds : s.seconds)
            total += seconds;
        // The standing needs at least one game, as the rates divide by it. The last cell is total
        // playouts over total seconds, so long moves weigh more than in a mean of rates; a dash
        // stands for a subject that is no engine, or for no measured time.
        table.add({s.name, std::to_string(s.games), percent(s.outcomes[win], s.games), interval(s.outcomes[win], s.games),
                   percent(s.outcomes[tie], s.games), percent(s.outcomes[loss], s.games), interval(s.outcomes[loss], s.games),
                   format("%.2f", s.subjectLines / s.games), format("%.2f", s.otherLines / s.games), ms(percentile(s.seconds, 0.5)),
                   ms(percentile(s.seconds, 0.99)), ms(percentile(s.seconds, 1.0)),
                   isEngine(s.subject()) && total > 0 ? grouped(static_cast<double>(s.playouts) / total) : "–"});
    }
    table.print();
}

// The pairings played in full: those played for the ratings alone are too few for seats.
void Report::printSeats() const
{
    Table table("By seat (the first seat moves first)", {{"pairing", true}, {"seat"}, {"games"}, {"won"}, {"tied"}, {"lost"}}, markdown);
    for (const Standing& s : standings)
        for (int seat = 0; s.pairing.fraction == 1 && seat < 4; ++seat) {
            const std::array<int, 3>& o = s.bySeat[static_cast<std::size_t>(seat)];
            const int games = o[win] + o[tie] + o[loss];
            // Leaves out seats the subject did not play from, which would also divide by zero.
            if (games > 0)
                table.add({s.name, std::to_string(seat + 1), std::to_string(games), percent(o[win], games), percent(o[tie], games),
                           percent(o[loss], games)});
        }
    table.print();
}

void Report::printTimes() const
{
    Table table("Time per move, every seat of every pairing", {{"player", true}, {"moves"}, {"median"}, {"99th"}, {"worst"}}, markdown);
    for (int kind = 0; kind < kindCount; ++kind) {
        const std::vector<double>& seconds = secondsByKind[static_cast<std::size_t>(kind)];
        // A kind without moves gets no row, since percentile would give it a misleading 0.
        if (!seconds.empty())
            table.add({nameOf(static_cast<Kind>(kind)), std::to_string(seconds.size()), ms(percentile(seconds, 0.5)),
                       ms(percentile(seconds, 0.99)), ms(percentile(seconds, 1.0))});
    }
    table.print();
}

void Report::printRatings() const
{
    Table table("Ratings from the two-player pairings (Bradley–Terry on the Elo scale, a tie half a win, random at 0)",
                {{"player", true}, {"games"}, {"rating"}, {"95 %"}}, markdown);
    // The rows keep the order of rate, strongest first; a half width of 0 prints as a dash.
    for (const Rating& rating : rate(standings))
        table.add({nameOf(rating.kind), std::to_string(rating.games), format("%.0f", rating.elo),
                   rating.half95 > 0 ? "± " + format("%.0f", rating.half95) : "–"});
    table.print();
}

void Report::printTargets() const
{
    Table table("Targets (rates judged on the point estimate)", {{"target", true}, {"result", true}, {"met", true}}, markdown);
    // The ratings are fitted anew, as printRatings keeps none.
    for (const Verdict& verdict : judge(standings, rate(standings), secondsByKind))
        table.add({verdict.target, verdict.result, verdict.met});
    table.print();
}

} // namespace tournament
