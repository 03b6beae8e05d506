// Games between the computer player's strengths and a greedy yardstick that the strengths do
// not define, with seats rotated and seeds varied: per pairing, the first-named player's wins,
// ties and losses, the mean final lines, and the processor time of its moves.
// Usage: tournament [--games N] [--only PAIRING]   (N games a pairing, 200 by default; PAIRING
// is one pairing's name as the report writes it, such as "Hard v greedy")
#include "computer/engine.h"
#include "computer/random.h"
#include "rules/lines.h"

#include <algorithm>
#include <array>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <ctime>
#include <string>
#include <vector>

namespace {

using computer::Position;
using computer::Strength;

enum class Kind { greedy, easy, medium, hard };

const char* nameof(Kind kind)
{
    switch (kind) {
    case Kind::greedy: return "greedy";
    case Kind::easy: return "Easy";
    case Kind::medium: return "Medium";
    case Kind::hard: return "Hard";
    }
    return "?";
}

struct Pairing {
    std::vector<Kind> lineup; // the first is the player reported on
    bool rotate = true;       // false: the first seat is always the first of the lineup
};

bool ownsAllBut(const Position& position, int slot, const rules::Line& line, int cell)
{
    for (int other : line)
        if (other != cell && !(position.cells[slot] >> other & 1))
            return false;
    return true;
}

// The yardstick: the cell completing most of its own lines; else the cell on most lines where
// one other player holds three and the fourth is free; else the cell on most lines with no other
// player's ball. Ties at random from its own seed.
int greedyMove(const Position& position, computer::Random& random)
{
    const int me = position.turn;
    std::uint64_t occupied = 0;
    for (std::uint64_t slot : position.cells)
        occupied |= slot;
    std::array<std::array<int, 64>, 3> count{};
    for (const rules::Line& line : rules::lines)
        for (int cell : line) {
            if (occupied >> cell & 1)
                continue;
            count[0][cell] += ownsAllBut(position, me, line, cell);
            for (int other = 0; other < position.players; ++other)
                if (other != me && ownsAllBut(position, other, line, cell))
                    ++count[1][cell];
            bool clear = true;
            for (int other = 0; other < position.players; ++other)
                for (int c : line)
                    if (other != me && (position.cells[other] >> c & 1))
                        clear = false;
            count[2][cell] += clear;
        }
    for (int rule = 0; rule < 3; ++rule) {
        const int most = *std::max_element(count[rule].begin(), count[rule].end());
        if (most == 0 && rule < 2)
            continue;
        std::vector<int> best;
        for (int cell = 0; cell < 64; ++cell)
            if (!(occupied >> cell & 1) && count[rule][cell] == most)
                best.push_back(cell);
        return best[random.below(static_cast<std::uint32_t>(best.size()))];
    }
    return -1;
}

double cpuSeconds()
{
    timespec now{};
    clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &now);
    return static_cast<double>(now.tv_sec) + static_cast<double>(now.tv_nsec) * 1e-9;
}

struct Tally {
    int wins = 0, ties = 0, losses = 0;
    double subjectLines = 0, otherLines = 0; // sums: the subject's, and the mean of the others'
    std::vector<double> seconds;              // per move of an engine seat of the subject's kind
    std::int64_t positions = 0;
};

std::array<int, 4> finalLines(const Position& position)
{
    std::array<int, 4> lines{};
    for (const rules::Line& line : rules::lines)
        for (int slot = 0; slot < position.players; ++slot)
            if (std::all_of(line.begin(), line.end(), [&](int c) { return position.cells[slot] >> c & 1; }))
                ++lines[slot];
    return lines;
}

Strength strengthof(Kind kind)
{
    return kind == Kind::easy ? Strength::easy : kind == Kind::medium ? Strength::medium : Strength::hard;
}

void play(const Pairing& pairing, int game, Tally& tally)
{
    const int players = static_cast<int>(pairing.lineup.size());
    const int shift = pairing.rotate ? game % players : 0;
    std::array<Kind, 4> seat{};
    for (int s = 0; s < players; ++s)
        seat[s] = pairing.lineup[(s + players - shift) % players];
    const int subject = shift; // the seat of lineup[0]
    computer::Random seeds(0x746f75726e6579u + static_cast<std::uint64_t>(game));
    std::array<std::uint64_t, 4> seed{};
    std::array<computer::Random, 4> greedy{computer::Random(0), computer::Random(0), computer::Random(0), computer::Random(0)};
    for (int s = 0; s < players; ++s) {
        seed[s] = seeds.next();
        greedy[s] = computer::Random(seeds.next());
    }
    Position position;
    position.players = players;
    for (int move = 0; move < 64; ++move) {
        const int s = position.turn;
        int cell;
        if (seat[s] == Kind::greedy) {
            cell = greedyMove(position, greedy[s]);
        } else {
            const double start = cpuSeconds();
            const computer::Choice choice = computer::chooseMove(position, strengthof(seat[s]), seed[s] + static_cast<std::uint64_t>(move));
            const double spent = cpuSeconds() - start;
            if (!choice) {
                std::fprintf(stderr, "tournament: the engine refused a position of play: %s\n", computer::refusalText(choice.refusal));
                std::exit(1);
            }
            cell = choice.cell;
            if (seat[s] == pairing.lineup[0]) {
                tally.seconds.push_back(spent);
                tally.positions += choice.playouts;
            }
        }
        std::uint64_t occupied = 0;
        for (std::uint64_t slot : position.cells)
            occupied |= slot;
        if (cell < 0 || cell > 63 || (occupied >> cell & 1)) {
            std::fprintf(stderr, "tournament: %s chose cell %d, which is not free\n", nameof(seat[s]), cell);
            std::exit(1);
        }
        position.cells[s] |= std::uint64_t{1} << cell;
        position.turn = (s + 1) % players;
    }
    const std::array<int, 4> lines = finalLines(position);
    double others = 0;
    for (int s = 0; s < players; ++s)
        if (s != subject)
            others += lines[s];
    tally.subjectLines += lines[subject];
    tally.otherLines += others / (players - 1);
    // As the game decides: a win is strictly the most lines, anything else a tie for everyone.
    const int most = *std::max_element(lines.begin(), lines.begin() + players);
    if (std::count(lines.begin(), lines.begin() + players, most) > 1)
        ++tally.ties;
    else if (lines[subject] == most)
        ++tally.wins;
    else
        ++tally.losses;
}

double percentile(std::vector<double> values, double share)
{
    if (values.empty())
        return 0;
    std::sort(values.begin(), values.end());
    const std::size_t index = static_cast<std::size_t>(share * static_cast<double>(values.size() - 1) + 0.5);
    return values[index];
}

std::string nameof(const Pairing& pairing)
{
    std::string name = nameof(pairing.lineup[0]);
    name += " v";
    for (std::size_t i = 1; i < pairing.lineup.size(); ++i)
        name += std::string(" ") + nameof(pairing.lineup[i]);
    if (!pairing.rotate)
        name += " (first seat)";
    return name;
}

} // namespace

int main(int argc, char** argv)
{
    int games = 200;
    const char* only = "";
    for (int i = 1; i < argc; ++i) {
        if (!std::strcmp(argv[i], "--games") && i + 1 < argc)
            games = std::atoi(argv[++i]);
        else if (!std::strcmp(argv[i], "--only") && i + 1 < argc)
            only = argv[++i];
        else {
            std::fprintf(stderr, "usage: tournament [--games N] [--only PAIRING]\n");
            return 2;
        }
    }
    if (games < 1) {
        std::fprintf(stderr, "tournament: --games takes a whole number of at least 1\n");
        return 2;
    }
    const std::vector<Pairing> pairings = {
        {{Kind::hard, Kind::greedy}},
        {{Kind::hard, Kind::medium}},
        {{Kind::medium, Kind::greedy}},
        {{Kind::easy, Kind::greedy}},
        {{Kind::hard, Kind::hard}, false},
        {{Kind::hard, Kind::greedy, Kind::greedy}},
        {{Kind::hard, Kind::greedy, Kind::greedy, Kind::greedy}},
    };
    std::printf("The computer player: %d games a pairing, seats rotated; wins, ties and losses of the first-named\n"
                "player; processor time of its moves, one game at a time\n\n", games);
    std::printf("  %-32s %5s %5s %5s  %6s %6s  %8s %8s %8s  %10s\n", "pairing", "won", "tied", "lost", "lines", "others",
                "median", "99th", "worst", "positions/s");
    for (const Pairing& pairing : pairings) {
        const std::string name = nameof(pairing);
        if (*only && name != only)
            continue;
        Tally tally;
        for (int game = 0; game < games; ++game)
            play(pairing, game, tally);
        double total = 0;
        for (double s : tally.seconds)
            total += s;
        const double percent = 100.0 / games;
        std::printf("  %-32s %4.0f%% %4.0f%% %4.0f%%  %6.2f %6.2f  %6.2f ms %6.2f ms %6.2f ms  %10.0f\n", name.c_str(),
                    tally.wins * percent, tally.ties * percent, tally.losses * percent, tally.subjectLines / games,
                    tally.otherLines / games, 1e3 * percentile(tally.seconds, 0.5), 1e3 * percentile(tally.seconds, 0.99),
                    1e3 * percentile(tally.seconds, 1.0), total > 0 ? static_cast<double>(tally.positions) / total : 0.0);
        std::fflush(stdout);
    }
}
