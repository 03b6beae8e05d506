/*
 * Turns a Kind into a move, whether it stands for an engine strength or a yardstick. Kinds below
 * rules::strengthCount double as indices into tuned and as rules::Strength values; the others map
 * to functions. moveOf picks the branch and times the choice alone. The tuned efforts are shared
 * by all threads without a lock.
 */
#include "bench/tournament/players.h"

#include <array>
#include <ctime>

namespace tournament {
namespace {

// Counts only the calling thread's processor time, so running many games at once does not charge a
// move for its waiting. Only differences between two readings are used.
double threadSeconds()
{
    timespec now{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &now);
    return static_cast<double>(now.tv_sec) + static_cast<double>(now.tv_nsec) * 1e-9;
}

// Indexed by Kind, so the order must match the enum. kindNamed matches these spellings exactly,
// capitals included.
constexpr std::array<const char*, kindCount> names = {"Beginner", "Easy", "Medium", "Hard", "Expert",
                                                       "novice", "greedy", "planner", "random", "Hard 1.1"};

// Set before the games start, read only while they are played.
std::array<std::optional<computer::Effort>, rules::strengthCount> tuned;

computer::Effort effortOf(Kind strength)
{
    const auto& own = tuned[static_cast<std::size_t>(strength)];
    return own ? *own : computer::effortOf(static_cast<rules::Strength>(strength));
}

// Null for an engine strength; moveOf calls the result unchecked, so a new yardstick needs its
// case here.
yardsticks::Yardstick yardstickOf(Kind kind)
{
    switch (kind) {
    case Kind::novice: return yardsticks::noviceMove;
    case Kind::greedy: return yardsticks::greedyMove;
    case Kind::planner: return yardsticks::plannerMove;
    case Kind::random: return yardsticks::randomMove;
    case Kind::hardOneOne: return yardsticks::hardOneOneMove;
    default: return nullptr;
    }
}

} // namespace

const char* nameOf(Kind kind) { return names[static_cast<std::size_t>(kind)]; }

std::optional<Kind> kindNamed(const std::string& name)
{
    for (int kind = 0; kind < kindCount; ++kind)
        if (name == names[static_cast<std::size_t>(kind)])
            return static_cast<Kind>(kind);
    return std::nullopt;
}

bool isEngine(Kind kind) { return static_cast<int>(kind) < rules::strengthCount; }

void setEffort(Kind strength, const computer::Effort& effort) { tuned[static_cast<std::size_t>(strength)] = effort; }

Move moveOf(Kind kind, const computer::Position& position, yardsticks::Random& random)
{
    Move move;
    if (isEngine(kind)) {
        const computer::Effort effort = effortOf(kind);
        // One number is drawn per engine move, before the clock starts, whatever the effort.
        const std::uint64_t seed = random.next();
        const double start = threadSeconds();
        const computer::Choice choice = computer::chooseMove(position, effort, seed);
        move.seconds = threadSeconds() - start;
        move.cell = choice.cell;
        move.playouts = choice.playouts;
        if (!choice)
            move.refusal = computer::refusalText(choice.refusal);
    } else {
        const double start = threadSeconds();
        move.cell = yardstickOf(kind)(position, random);
        move.seconds = threadSeconds() - start;
    }
    return move;
}

} // namespace tournament
