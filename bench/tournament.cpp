// Games between the computer player's strengths and yardsticks it does not define (bench/yardsticks),
// with seats rotated and seeds varied, reproducibly: the same command plays the same games
// whatever the number of threads. Per pairing, the first-named player's wins, ties and losses,
// its results from each seat, its mean final lines, and the processor time of its moves; then
// each player's time over the whole tournament, and the targets.
#include "bench/tournament/match.h"
#include "bench/tournament/report.h"

#include <algorithm>
#include <atomic>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <thread>
#include <vector>

namespace {

using tournament::Kind;
using tournament::Pairing;

constexpr int defaultGames = 400;
constexpr int quickGames = 40;
constexpr int mostGames = 1'000'000;
constexpr int mostJobs = 64;

const char* const usage = "usage: tournament [--games N] [--jobs N] [--quick] [--only PAIRING]... [--markdown]";

const std::vector<Pairing> pairings = {
    {{Kind::hard, Kind::greedy}},
    {{Kind::hard, Kind::planner}},
    {{Kind::hard, Kind::hardOneOne}},
    {{Kind::hard, Kind::hard}, false},
    {{Kind::hard, Kind::medium}},
    {{Kind::medium, Kind::greedy}},
    {{Kind::easy, Kind::greedy}},
    {{Kind::easy, Kind::random}},
    {{Kind::hard, Kind::greedy, Kind::greedy}},
    {{Kind::hard, Kind::greedy, Kind::greedy, Kind::greedy}},
    // References: how strong the yardsticks are.
    {{Kind::greedy, Kind::planner}},
    {{Kind::planner, Kind::hardOneOne}},
};

// What tuning Hard needs first, and cheaply.
const std::vector<std::string> quickPairings = {"Hard v greedy", "Hard v planner", "Hard v Hard 1.1", "Hard v Medium"};

// A whole number in [least, most], and nothing else.
bool parseCount(const char* text, int least, int most, int& value)
{
    char* end = nullptr;
    const long parsed = std::strtol(text, &end, 10);
    if (end == text || *end || parsed < least || parsed > most)
        return false;
    value = static_cast<int>(parsed);
    return true;
}

// Every game of a pairing, jobs at a time; the results in the order of the games.
std::vector<tournament::Game> playAll(const Pairing& pairing, int games, int jobs)
{
    std::vector<tournament::Game> results(static_cast<std::size_t>(games));
    std::atomic<int> next{0};
    const auto work = [&] {
        for (int game; (game = next++) < games;)
            results[static_cast<std::size_t>(game)] = tournament::playGame(pairing, game);
    };
    std::vector<std::thread> threads;
    for (int j = 1; j < std::min(jobs, games); ++j)
        threads.emplace_back(work);
    work();
    for (std::thread& thread : threads)
        thread.join();
    return results;
}

} // namespace

int main(int argc, char** argv)
{
    int games = 0, jobs = 1;
    bool quick = false, markdown = false;
    std::vector<std::string> only;
    for (int i = 1; i < argc; ++i) {
        const std::string arg = argv[i];
        const bool valued = i + 1 < argc;
        bool good = true;
        if (arg == "--games" && valued)
            good = parseCount(argv[++i], 1, mostGames, games);
        else if (arg == "--jobs" && valued)
            good = parseCount(argv[++i], 1, mostJobs, jobs);
        else if (arg == "--only" && valued)
            only.emplace_back(argv[++i]);
        else if (arg == "--quick")
            quick = true;
        else if (arg == "--markdown")
            markdown = true;
        else if (arg == "--help" || arg == "-h") {
            std::printf("%s\n", usage);
            return 0;
        } else
            good = false;
        if (!good) {
            std::fprintf(stderr, "%s\n", usage);
            return 2;
        }
    }
    if (only.empty() && quick)
        only = quickPairings;
    for (const std::string& name : only)
        if (std::none_of(pairings.begin(), pairings.end(), [&](const Pairing& p) { return tournament::nameOf(p) == name; })) {
            std::fprintf(stderr, "%s\n", usage);
            return 2;
        }
    if (games == 0)
        games = quick ? quickGames : defaultGames;

    tournament::Report report(markdown);
    for (const Pairing& pairing : pairings) {
        const std::string name = tournament::nameOf(pairing);
        if (!only.empty() && std::find(only.begin(), only.end(), name) == only.end())
            continue;
        const auto start = std::chrono::steady_clock::now();
        const std::vector<tournament::Game> results = playAll(pairing, games, jobs);
        for (const tournament::Game& game : results)
            if (!game.fault.empty()) {
                std::fprintf(stderr, "tournament: %s: %s\n", name.c_str(), game.fault.c_str());
                return 1;
            }
        report.add(pairing, results);
        const std::chrono::duration<double> spent = std::chrono::steady_clock::now() - start;
        std::fprintf(stderr, "tournament: %s, %d games in %.0f s\n", name.c_str(), games, spent.count());
    }
    report.print(games);
}
