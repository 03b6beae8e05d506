/*
 * Judges the tournament against a fixed list of targets and returns a Verdict for each in the
 * list's order, then one for the order of the ratings and one for the slowest move. targets builds
 * the list, judgeOne finds a target's standing and tests its limits, and judge adds the two
 * verdicts that need the ratings and the pooled times. Standings are matched by exact name, so a
 * target's pairing must be spelled just as the standing's name is, or it comes out as not run.
 */
#include "bench/tournament/targets.h"

#include "bench/tournament/table.h"

#include <algorithm>
#include <optional>

namespace tournament {
namespace {

constexpr double moveLimitMs = 100; // every move of every strength, in thread processor time

// A target on one pairing's rates, in percent, judged on the point estimates.
struct Target {
    std::string pairing, text;
    std::optional<double> leastWins{}, mostWins{}, leastLosses{}, mostLosses{}; // none: the figures are reported
    bool lines = false;      // the mean lines reported too
    std::string winsAbove{}; // a pairing whose subject this one must win more often than
    bool aheadOfEach = false; // it must win more often than each of the others at the table
};

// Relies on the strengths being the kinds numbered from 0, weakest first, as the loops below and
// in judge do.
std::string strengthName(int strength) { return nameOf(static_cast<Kind>(strength)); }

std::vector<Target> targets()
{
    std::vector<Target> all = {
        {.pairing = "Beginner v novice", .text = "Beginner wins ≤ 40 % against the novice", .mostWins = 40},
        {.pairing = "Beginner v random", .text = "Beginner wins ≥ 70 % against random", .leastWins = 70},
    };
    // Pairs each strength with the one just below it, which gives one target fewer than there are
    // strengths.
    for (int stronger = 1, weaker = 0; stronger < rules::strengthCount; ++stronger, ++weaker)
        all.push_back({.pairing = strengthName(stronger) + " v " + strengthName(weaker),
                       .text = strengthName(stronger) + " wins 60–90 % and loses ≤ 15 % against " + strengthName(weaker),
                       .leastWins = 60,
                       .mostWins = 90,
                       .mostLosses = 15});
    // Two targets may share a pairing, and each is judged by itself: 83 % against the planner
    // misses the 85 but meets the 81.2.
    const std::vector<Target> rest = {
        {.pairing = "Expert v greedy", .text = "two players: Expert wins ≥ 98 % and loses ≤ 1 % against greedy", .leastWins = 98, .mostLosses = 1},
        {.pairing = "Expert v planner", .text = "Expert wins ≥ 85 % against the planner", .leastWins = 85},
        {.pairing = "Expert v planner", .text = "Expert wins at least the 81.2 % Hard won against the planner", .leastWins = 81.2},
        {.pairing = "Expert v Hard 1.1", .text = "Expert wins ≥ 70 % and loses ≤ 2 % against Hard 1.1", .leastWins = 70, .mostLosses = 2},
        {.pairing = "Expert v Expert (first seat)", .text = "Expert against Expert: the first seat's wins and ties"},
        {.pairing = "novice v greedy", .text = "the novice loses ≥ 95 % against greedy", .leastLosses = 95},
        {.pairing = "novice v random", .text = "the novice wins ≥ 80 % against random", .leastWins = 80},
        {.pairing = "Expert v greedy greedy",
         .text = "three players, Expert and two greedy: Expert wins ≥ 45 % and loses ≤ 10 %",
         .leastWins = 45,
         .mostLosses = 10},
        {.pairing = "Expert v planner planner",
         .text = "three players, Expert and two planners: Expert wins more often than either planner",
         .aheadOfEach = true},
        {.pairing = "Expert v greedy greedy greedy",
         .text = "four players, Expert and three greedy: Expert loses ≤ 5 %",
         .mostLosses = 5,
         .lines = true},
    };
    all.insert(all.end(), rest.begin(), rest.end());
    // Here two standings are compared, those of neighbouring strengths against the same two
    // opponents, so both pairings must have been played.
    for (int stronger = 1, weaker = 0; stronger < rules::strengthCount; ++stronger, ++weaker)
        all.push_back({.pairing = strengthName(stronger) + " v greedy greedy",
                       .text = "three players, each with two greedy: " + strengthName(stronger) + " wins more often than " + strengthName(weaker),
                       .winsAbove = strengthName(weaker) + " v greedy greedy"});
    return all;
}

// Gives the first standing of that name, or null. The pointer leads into the caller's vector and
// holds only while that is unchanged.
const Standing* find(const std::vector<Standing>& standings, const std::string& name)
{
    const auto found = std::find_if(standings.begin(), standings.end(), [&](const Standing& s) { return s.name == name; });
    return found == standings.end() ? nullptr : &*found;
}

std::string rates(const Standing& s)
{
    return "won " + percent(s.outcomes[win], s.games) + " (" + interval(s.outcomes[win], s.games) + "), tied " +
           percent(s.outcomes[tie], s.games) + ", lost " + percent(s.outcomes[loss], s.games) + " (" + interval(s.outcomes[loss], s.games) +
           ")";
}

Verdict judgeOne(const Target& target, const std::vector<Standing>& standings)
{
    const Standing* found = find(standings, target.pairing);
    const Standing* below = target.winsAbove.empty() ? nullptr : find(standings, target.winsAbove);
    // below is null both when no comparison is asked for and when its pairing is absent; only the
    // second means not run.
    if (!found || (!target.winsAbove.empty() && !below))
        return {target.text, "", "not run"};
    const Standing& s = *found;
    // Judged unrounded, though printed to one decimal: 2549 wins in 3000 print as 85.0 % yet miss
    // a target of 85.
    const double wins = s.rate(win), losses = s.rate(loss);
    std::string result = rates(s);
    if (target.lines)
        result += ", lines " + format("%.2f", s.subjectLines / s.games) + " v " + format("%.2f", s.otherLines / s.games);
    // A limit that is not set passes, those set must hold together, and a rate equal to its limit
    // meets it.
    bool met = (!target.leastWins || wins >= *target.leastWins) && (!target.mostWins || wins <= *target.mostWins) &&
               (!target.leastLosses || losses >= *target.leastLosses) && (!target.mostLosses || losses <= *target.mostLosses);
    // A comparison replaces both the text and the outcome of the limits, so limits set on the same
    // target would not count. Equal rates do not meet it.
    if (below) {
        result = "won " + percent(s.outcomes[win], s.games) + " (" + interval(s.outcomes[win], s.games) + "), " + nameOf(below->subject()) +
                 " " + percent(below->outcomes[win], below->games) + " (" + interval(below->outcomes[win], below->games) + ")";
        met = wins > below->rate(win);
    }
    // Place 0 is the subject, so the others start at 1. Counts can be compared directly as they
    // come from the same games, and the subject must beat each place singly: 40 wins against 35
    // and 40 is not met.
    if (target.aheadOfEach) {
        result += "; the others won";
        for (std::size_t place = 1; place < s.pairing.lineup.size(); ++place) {
            result += (place > 1 ? ", " : " ") + percent(s.winsByPlace[place], s.games);
            met = met && s.outcomes[win] > s.winsByPlace[place];
        }
    }
    // With nothing to test, met is still true from the empty limits, so such a target is marked as
    // reported instead of passed.
    const bool judged = target.leastWins || target.mostWins || target.leastLosses || target.mostLosses || below || target.aheadOfEach;
    return {target.text, result, judged ? (met ? "yes" : "no") : "reported"};
}

} // namespace

std::vector<Verdict> judge(const std::vector<Standing>& standings, const std::vector<Rating>& ratings,
                           const std::array<std::vector<double>, kindCount>& secondsByKind)
{
    std::vector<Verdict> verdicts;
    for (const Target& target : targets())
        verdicts.push_back(judgeOne(target, standings));

    std::string order = "ratings: the five strengths in order, each above the one below it";
    std::vector<const Rating*> strengths;
    for (const Rating& rating : ratings)
        if (isEngine(rating.kind))
            strengths.push_back(&rating);
    // An order with a strength absent would prove little, so it is not judged.
    if (strengths.size() < rules::strengthCount) {
        verdicts.push_back({order, "", "not run"});
    } else {
        std::string result;
        bool inOrder = true;
        for (std::size_t i = 0; i < strengths.size(); ++i) {
            result += (i ? " > " : "") + std::string(nameOf(strengths[i]->kind)) + " " + format("%.0f", strengths[i]->elo);
            // The ratings come strongest first, so the kinds must fall from one entry to the next.
            // Only the order is tested, not the size of the gaps or whether the intervals overlap.
            inOrder = inOrder && (i == 0 || strengths[i]->kind < strengths[i - 1]->kind);
        }
        verdicts.push_back({order, result, inOrder ? "yes" : "no"});
    }

    // played marks that a first move has been seen, so a time of 0 still counts as one, and
    // slowest is only read once it has been set.
    double worst = 0;
    Kind slowest = Kind::expert;
    bool played = false;
    for (int kind = 0; kind < rules::strengthCount; ++kind)
        for (double seconds : secondsByKind[static_cast<std::size_t>(kind)])
            if (!played || seconds > worst)
                worst = seconds, slowest = static_cast<Kind>(kind), played = true;
    const std::string time = format("time: every move of every strength ≤ %.0f ms of thread processor time", moveLimitMs);
    // worst is in seconds and the limit in milliseconds. One move over it fails the target,
    // however quick the rest; exactly 100 ms still passes.
    if (played)
        verdicts.push_back({time, "worst " + ms(worst) + " (" + nameOf(slowest) + ")", 1e3 * worst <= moveLimitMs ? "yes" : "no"});
    else
        verdicts.push_back({time, "", "not run"});
    return verdicts;
}

} // namespace tournament
