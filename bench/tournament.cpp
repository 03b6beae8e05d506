// Games between the computer player's strengths and yardsticks it does not define (bench/yardsticks),
// with seats rotated and seeds varied, reproducibly: the same command plays the same games
// whatever the number of threads. Per pairing, the first-named player's wins, ties and losses,
// its results from each seat, its mean final lines, and the processor time of its moves; then
// each player's time over the whole tournament, every player's rating from the two-player
// pairings, one round robin, and the targets.
#include "bench/tournament/match.h"
#include "bench/tournament/report.h"

#include <algorithm>
#include <array>
#include <atomic>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <optional>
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

const char* const usage =
    "usage: tournament [--games N] [--jobs N] [--quick] [--only PAIRING]... [--effort STRENGTH=PLAYOUTS,MOVES,NOISE,EXACT[,OVERLOOK]]... [--markdown]";

// Far-apart pairings are played only for the ratings, with fewer games.
constexpr int ratingsOnly = 4, farApart = 10;

// The pairings the targets name, played in full but where said.
const std::vector<Pairing> judged = {
    // The ladder, from its foot.
    {{Kind::beginner, Kind::novice}},
    {{Kind::beginner, Kind::random}},
    {{Kind::easy, Kind::beginner}},
    {{Kind::medium, Kind::easy}},
    {{Kind::hard, Kind::medium}},
    {{Kind::expert, Kind::hard}},
    // The strongest against the yardsticks, and itself.
    {{Kind::expert, Kind::greedy}},
    {{Kind::expert, Kind::planner}},
    {{Kind::expert, Kind::hardOneOne}},
    {{Kind::expert, Kind::expert}, false, ratingsOnly},
    // The novice is the beginner it models.
    {{Kind::novice, Kind::greedy}},
    {{Kind::novice, Kind::random}},
    // How strong the yardsticks are.
    {{Kind::greedy, Kind::planner}},
    {{Kind::planner, Kind::hardOneOne}},
    // Three and four players.
    {{Kind::expert, Kind::greedy, Kind::greedy}},
    {{Kind::expert, Kind::planner, Kind::planner}},
    {{Kind::expert, Kind::greedy, Kind::greedy, Kind::greedy}},
    {{Kind::hard, Kind::greedy, Kind::greedy}},
    {{Kind::medium, Kind::greedy, Kind::greedy}},
    {{Kind::easy, Kind::greedy, Kind::greedy}},
    {{Kind::beginner, Kind::greedy, Kind::greedy}},
};

// The players from the weakest as they are expected to stand: a pairing of the round robin
// names the stronger first, and is far apart beyond three places.
constexpr std::array<Kind, tournament::kindCount> expectedOrder = {Kind::random, Kind::beginner, Kind::novice, Kind::easy, Kind::greedy,
                                                                   Kind::medium, Kind::planner, Kind::hard, Kind::hardOneOne, Kind::expert};
constexpr int nearPlaces = 3;

// The judged pairings, then the rest of one round robin of every player against every other.
std::vector<Pairing> allPairings()
{
    std::vector<Pairing> all = judged;
    for (std::size_t strong = 1; strong < expectedOrder.size(); ++strong)
        for (std::size_t weak = 0; weak < strong; ++weak) {
            const Kind a = expectedOrder[strong], b = expectedOrder[weak];
            const bool played = std::any_of(judged.begin(), judged.end(), [&](const Pairing& p) {
                return p.lineup.size() == 2 && ((p.lineup[0] == a && p.lineup[1] == b) || (p.lineup[0] == b && p.lineup[1] == a));
            });
            if (!played)
                all.push_back({{a, b}, true, strong - weak > nearPlaces ? farApart : ratingsOnly});
        }
    return all;
}

// What tuning Expert needs first, and cheaply.
const std::vector<std::string> quickPairings = {"Expert v greedy", "Expert v planner", "Expert v Hard 1.1", "Expert v Hard"};

// A strength's effort for tuning: STRENGTH=PLAYOUTS,MOVES,NOISE,EXACT[,OVERLOOK].
bool parseEffort(const std::string& text)
{
    const std::size_t equals = text.find('=');
    const std::optional<Kind> strength = tournament::kindNamed(text.substr(0, equals));
    if (equals == std::string::npos || !strength || !tournament::isEngine(*strength))
        return false;
    std::vector<long long> fields;
    for (std::size_t at = equals + 1; at <= text.size();) {
        const std::size_t comma = std::min(text.find(',', at), text.size());
        const std::string field = text.substr(at, comma - at);
        char* end = nullptr;
        fields.push_back(std::strtoll(field.c_str(), &end, 10));
        if (field.empty() || *end || fields.back() < 0)
            return false;
        at = comma + 1;
    }
    if (fields.size() < 4 || fields.size() > 5 || fields[0] < 1 || fields[3] > 64 || (fields.size() == 5 && fields[4] > 100))
        return false;
    computer::Effort effort;
    effort.playouts = fields[0];
    effort.moves = fields[1];
    effort.noise = static_cast<int>(std::min<long long>(fields[2], 10'000));
    effort.exactFree = static_cast<int>(fields[3]);
    effort.overlook = fields.size() == 5 ? static_cast<int>(fields[4]) : 0;
    tournament::setEffort(*strength, effort);
    return true;
}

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
        else if (arg == "--effort" && valued)
            good = parseEffort(argv[++i]);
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
    const std::vector<Pairing> pairings = allPairings();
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
        const int played = std::max(1, games / pairing.fraction);
        const std::vector<tournament::Game> results = playAll(pairing, played, jobs);
        for (const tournament::Game& game : results)
            if (!game.fault.empty()) {
                std::fprintf(stderr, "tournament: %s: %s\n", name.c_str(), game.fault.c_str());
                return 1;
            }
        report.add(pairing, results);
        const std::chrono::duration<double> spent = std::chrono::steady_clock::now() - start;
        std::fprintf(stderr, "tournament: %s, %d games in %.0f s\n", name.c_str(), played, spent.count());
    }
    report.print(games);
}
