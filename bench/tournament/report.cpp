/*
 * Gathers the games of each pairing into a Standing and prints tables from them. Report::add must
 * have been called for each pairing before print, which changes nothing and can only show what was
 * added. The figures are turned into text first, so Table has only strings to measure and pad.
 * Move times are kept one by one rather than summed, because the percentiles need them all.
 */
#include "bench/tournament/report.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <optional>
#include <utility>

namespace tournament {
namespace {

constexpr double z95 = 1.959963984540054; // the normal quantile of a two-sided 95 % interval
constexpr double moveLimitMs = 100;      // every move of every strength, in thread processor time

// Both ends are in percent, not fractions.
struct Interval {
    double low, high;
};

// The Wilson score interval of a rate of k in n, in percent: unlike the normal approximation it
// stays within 0 to 100 and is honest at rates near either end, where the targets are.
Interval wilson(int k, int n)
{
    // n must be above 0. For 0 of 40, centre and half both come to about 0.044, which gives 0.0 to
    // 8.8 percent, where the normal approximation would give an interval of no width.
    const double p = static_cast<double>(k) / n, z2 = z95 * z95, size = n;
    const double scale = 1 + z2 / size;
    const double centre = (p + z2 / (2 * size)) / scale;
    const double half = z95 * std::sqrt(p * (1 - p) / size + z2 / (4 * size * size)) / scale;
    // At k = 0 or k = n one end falls on the limit itself, and rounding could carry it just past;
    // the clamps stop that.
    return {100 * std::max(0.0, centre - half), 100 * std::min(1.0, centre + half)};
}

// Takes the value nearest to the given share of the way through the sorted list, without
// interpolating. Of 64 values, a share of 0.99 gives index 62 and 1.0 gives 63, the largest. The
// share must lie in 0 to 1. The list is taken by value, so sorting leaves the caller's order
// alone.
double percentile(std::vector<double> values, double share)
{
    // Without this, size() - 1 would wrap round for an empty list.
    if (values.empty())
        return 0;
    std::sort(values.begin(), values.end());
    const std::size_t index = static_cast<std::size_t>(share * static_cast<double>(values.size() - 1) + 0.5);
    return values[index];
}

// The pattern must have exactly one conversion, for a double. Text beyond 159 bytes is cut off.
std::string format(const char* pattern, double value)
{
    char text[160];
    std::snprintf(text, sizeof text, pattern, value);
    return text;
}

std::string percent(int k, int n) { return format("%.1f %%", 100.0 * k / n); }

std::string interval(int k, int n)
{
    const Interval i = wilson(k, n);
    return format("%.1f", i.low) + "–" + format("%.1f", i.high);
}

std::string ms(double seconds) { return format("%.2f ms", 1e3 * seconds); }

// For values of 0 or more. A comma goes in wherever the digits still to come are a multiple of
// three: 1234567 has six left at index 1 and three at index 4, giving 1,234,567.
std::string grouped(double value)
{
    std::string digits = format("%.0f", value), text;
    for (std::size_t i = 0; i < digits.size(); ++i) {
        if (i > 0 && (digits.size() - i) % 3 == 0)
            text += ',';
        text += digits[i];
    }
    return text;
}

// Characters as a terminal shows them: UTF-8 continuation bytes take no place.
std::size_t widthOf(const std::string& text)
{
    // Each character has one byte that is not a continuation byte, so counting those counts
    // characters: "≥" is three bytes and counts as 1.
    return static_cast<std::size_t>(std::count_if(text.begin(), text.end(), [](char c) { return (c & 0xc0) != 0x80; }));
}

struct Column {
    const char* title;
    bool left = false; // text to the left, numbers to the right
};

// A table printed row by row: aligned plain text, or Markdown.
class Table {
public:
    // The title is kept as a pointer, so its text must outlive the table.
    Table(const char* title, std::vector<Column> columns, bool markdown) : title(title), columns(std::move(columns)), markdown(markdown)
    {
        // this->columns is needed here: the plain name means the parameter, which has already been
        // moved from.
        for (const Column& column : this->columns)
            widths.push_back(widthOf(column.title));
    }
    // A row may have no more cells than there are columns, since print and printRow index widths
    // and columns by cell.
    void add(std::vector<std::string> cells) { rows.push_back(std::move(cells)); }
    // The widths depend on every row, so nothing is printed until all of them have been measured.
    void print()
    {
        for (const auto& row : rows)
            for (std::size_t i = 0; i < row.size(); ++i)
                widths[i] = std::max(widths[i], widthOf(row[i]));
        std::printf("%s\n\n", title);
        std::vector<std::string> titles;
        for (const Column& column : columns)
            titles.emplace_back(column.title);
        printRow(titles);
        if (markdown) {
            // In Markdown the colon aligns a column to the right, as the padding does in plain
            // text.
            std::string rule = "|";
            for (const Column& column : columns)
                rule += column.left ? "---|" : "--:|";
            std::printf("%s\n", rule.c_str());
        }
        for (const auto& row : rows)
            printRow(row);
        std::printf("\n");
    }

private:
    void printRow(const std::vector<std::string>& cells) const
    {
        std::printf(markdown ? "|" : " ");
        for (std::size_t i = 0; i < cells.size(); ++i) {
            const bool last = i + 1 == cells.size();
            // Markdown needs no padding, and a left-aligned last column gets none, so that plain
            // lines do not end in spaces.
            const int pad = markdown || (last && columns[i].left) ? 0 : static_cast<int>(widths[i] - widthOf(cells[i]));
            const char* gap = markdown || i == 0 ? " " : "  ";
            // The padding is an empty string printed pad wide. Giving printf the cell's own width
            // would count bytes, and cells with "–" or "≥" would fall out of line.
            if (columns[i].left)
                std::printf("%s%s%*s", gap, cells[i].c_str(), pad, "");
            else
                std::printf("%s%*s%s", gap, pad, "", cells[i].c_str());
            if (markdown)
                std::printf(" |");
        }
        std::printf("\n");
    }

    const char* title;
    std::vector<Column> columns;
    bool markdown;
    std::vector<std::size_t> widths;
    std::vector<std::vector<std::string>> rows;
};

// These index the outcomes arrays, which add fills by the same cast, so the enumerators must stay
// numbered 0 to 2.
constexpr int win = static_cast<int>(Outcome::win), tie = static_cast<int>(Outcome::tie), loss = static_cast<int>(Outcome::loss);

// A target on one pairing's rates, in percent, judged on the point estimates.
struct Target {
    // Must equal nameOf(pairing) to the letter; otherwise the target is shown as "not run".
    const char* pairing;
    const char* text;
    std::optional<double> leastWins, mostWins, mostLosses; // none of them: the figures are reported
    bool lines = false;                                    // the mean lines reported too
};

// Limits stand in the order least wins, most wins, most losses, with {} for one that is not set.
// The rows are printed in this order.
const std::vector<Target> targets = {
    {"Hard v greedy", "two players: Hard wins ≥ 95 % and loses ≤ 1 % against greedy", 95, {}, 1},
    {"Hard v planner", "Hard wins ≥ 85 % against the planner", 85, {}, {}},
    {"Hard v Hard 1.1", "Hard wins ≥ 70 % and loses ≤ 2 % against Hard 1.1", 70, {}, 2},
    {"Hard v Hard (first seat)", "Hard against Hard: the first seat's wins and ties", {}, {}, {}},
    {"Hard v Medium", "ladder: Hard wins ≥ 70 % against Medium", 70, {}, {}},
    {"Medium v greedy", "Medium wins ≥ 70 % and loses ≤ 10 % against greedy", 70, {}, 10},
    {"Easy v greedy", "Easy wins ≤ 30 % against greedy", {}, 30, {}},
    {"Easy v random", "Easy wins ≥ 70 % against random", 70, {}, {}},
    {"Hard v greedy greedy", "three players, Hard and two greedy: Hard wins ≥ 45 % and loses ≤ 10 %", 45, {}, 10},
    {"Hard v greedy greedy greedy", "four players, Hard and three greedy: Hard loses ≤ 5 %", {}, {}, 5, true},
};

} // namespace

// Expects finished games: one with a fault would be counted as a tie, its default outcome. The
// caller checks for faults first.
void Report::add(const Pairing& pairing, const std::vector<Game>& games)
{
    Standing standing;
    standing.name = nameOf(pairing);
    standing.subject = pairing.lineup[0];
    for (const Game& game : games) {
        const int outcome = static_cast<int>(game.outcome);
        ++standing.games;
        ++standing.outcomes[outcome];
        ++standing.bySeat[game.subjectSeat][outcome];
        standing.subjectLines += game.subjectLines;
        standing.otherLines += game.otherLines;
        // One entry for each of the subject's moves: 32 a game with two players.
        standing.seconds.insert(standing.seconds.end(), game.subjectSeconds.begin(), game.subjectSeconds.end());
        standing.playouts += game.subjectPlayouts;
        // Filed by player rather than by pairing, and over every seat: a game of Hard against Hard
        // adds 64 times here but only 32 to the standing.
        for (int kind = 0; kind < kindCount; ++kind)
            secondsByKind[kind].insert(secondsByKind[kind].end(), game.secondsByKind[kind].begin(), game.secondsByKind[kind].end());
    }
    standings.push_back(std::move(standing));
}

// The argument appears only in the heading; the rates use each standing's own count of games.
void Report::print(int games) const
{
    std::printf("The computer player's tournament: %d games a pairing, seats rotated from game to game but where a pairing\n"
                "names its first seat. Won, tied and lost are the first-named player's, each rate of wins and losses with\n"
                "its 95 %% Wilson interval; lines its mean final lines, others the mean of the other seats'. Times are\n"
                "the processor time of the thread that played the move; playouts/s the engine's work per second of it.\n\n",
                games);
    printPairings();
    printSeats();
    printTimes();
    printTargets();
}

void Report::printPairings() const
{
    Table table("Pairings", {{"pairing", true}, {"games"}, {"won"}, {"won, 95 %"}, {"tied"}, {"lost"}, {"lost, 95 %"}, {"lines"},
                             {"others"}, {"median"}, {"99th"}, {"worst"}, {"playouts/s"}},
                markdown);
    for (const Standing& s : standings) {
        // Playouts per second is all playouts over all the time, so long moves weigh more than in
        // a mean of each move's rate. A yardstick as subject has no playouts and shows a dash.
        double total = 0;
        for (double seconds : s.seconds)
            total += seconds;
        table.add({s.name, std::to_string(s.games), percent(s.outcomes[win], s.games), interval(s.outcomes[win], s.games),
                   percent(s.outcomes[tie], s.games), percent(s.outcomes[loss], s.games), interval(s.outcomes[loss], s.games),
                   format("%.2f", s.subjectLines / s.games), format("%.2f", s.otherLines / s.games), ms(percentile(s.seconds, 0.5)),
                   ms(percentile(s.seconds, 0.99)), ms(percentile(s.seconds, 1.0)),
                   isEngine(s.subject) && total > 0 ? grouped(static_cast<double>(s.playouts) / total) : "–"});
    }
    table.print();
}

void Report::printSeats() const
{
    Table table("By seat (the first seat moves first)", {{"pairing", true}, {"seat"}, {"games"}, {"won"}, {"tied"}, {"lost"}}, markdown);
    for (const Standing& s : standings)
        for (int seat = 0; seat < 4; ++seat) {
            const std::array<int, 3>& o = s.bySeat[seat];
            // Seats the subject did not take have no games: seats 3 and 4 with two players, or all
            // but the first when the pairing does not rotate. Skipping them also avoids dividing
            // by zero.
            const int games = o[win] + o[tie] + o[loss];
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
        const std::vector<double>& seconds = secondsByKind[kind];
        // A player that made no move in this run is left out.
        if (!seconds.empty())
            table.add({nameOf(static_cast<Kind>(kind)), std::to_string(seconds.size()), ms(percentile(seconds, 0.5)),
                       ms(percentile(seconds, 0.99)), ms(percentile(seconds, 1.0))});
    }
    table.print();
}

void Report::printTargets() const
{
    Table table("Targets (rates judged on the point estimate)", {{"target", true}, {"result", true}, {"met", true}}, markdown);
    for (const Target& target : targets) {
        // With --only or --quick some pairings are not played; their targets keep a row.
        const auto found = std::find_if(standings.begin(), standings.end(), [&](const Standing& s) { return s.name == target.pairing; });
        if (found == standings.end()) {
            table.add({target.text, "", "not run"});
            continue;
        }
        const Standing& s = *found;
        // Judged unrounded, so the printed rate can seem to meet a target that is missed: 2374
        // wins of 2500 print as 95.0 % but are 94.96, short of 95.
        const double wins = 100.0 * s.outcomes[win] / s.games, losses = 100.0 * s.outcomes[loss] / s.games;
        std::string result = "won " + percent(s.outcomes[win], s.games) + " (" + interval(s.outcomes[win], s.games) + "), tied " +
                             percent(s.outcomes[tie], s.games) + ", lost " + percent(s.outcomes[loss], s.games) + " (" +
                             interval(s.outcomes[loss], s.games) + ")";
        if (target.lines)
            result += ", lines " + format("%.2f", s.subjectLines / s.games) + " v " + format("%.2f", s.otherLines / s.games);
        // A target without limits is only reported. For the others each limit that is set must
        // hold, and one that is not set passes.
        const bool judged = target.leastWins || target.mostWins || target.mostLosses;
        const bool met = (!target.leastWins || wins >= *target.leastWins) && (!target.mostWins || wins <= *target.mostWins) &&
                         (!target.mostLosses || losses <= *target.mostLosses);
        table.add({target.text, result, judged ? (met ? "yes" : "no") : "reported"});
    }
    // The time target rests on the single slowest move of the engine's kinds, so one move over the
    // limit fails it. Yardsticks are passed over, Hard 1.1 among them. The played flag lets the
    // first move count even if it measured 0 seconds, and tells whether the engine moved at all.
    double worst = 0;
    Kind slowest = Kind::hard;
    bool played = false;
    for (int kind = 0; kind < kindCount; ++kind)
        for (double seconds : secondsByKind[kind])
            if (isEngine(static_cast<Kind>(kind)) && (!played || seconds > worst))
                worst = seconds, slowest = static_cast<Kind>(kind), played = true;
    const std::string text = format("time: every move of every strength ≤ %.0f ms of thread processor time", moveLimitMs);
    if (played)
        table.add({text, "worst " + ms(worst) + " (" + nameOf(slowest) + ")", 1e3 * worst <= moveLimitMs ? "yes" : "no"});
    else
        table.add({text, "", "not run"});
    table.print();
}

} // namespace tournament
