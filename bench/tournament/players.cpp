#include "bench/tournament/players.h"

#include <ctime>

namespace tournament {
namespace {

double threadSeconds()
{
    timespec now{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &now);
    return static_cast<double>(now.tv_sec) + static_cast<double>(now.tv_nsec) * 1e-9;
}

// The tournament's Hard is still the strongest, Expert, until it seats every strength.
rules::Strength strengthOf(Kind kind)
{
    return kind == Kind::easy ? rules::Strength::easy : kind == Kind::medium ? rules::Strength::medium : rules::Strength::expert;
}

yardsticks::Yardstick yardstickOf(Kind kind)
{
    switch (kind) {
    case Kind::greedy: return yardsticks::greedyMove;
    case Kind::planner: return yardsticks::plannerMove;
    case Kind::random: return yardsticks::randomMove;
    case Kind::hardOneOne: return yardsticks::hardOneOneMove;
    case Kind::easy: case Kind::medium: case Kind::hard: break;
    }
    return nullptr;
}

} // namespace

const char* nameOf(Kind kind)
{
    switch (kind) {
    case Kind::easy: return "Easy";
    case Kind::medium: return "Medium";
    case Kind::hard: return "Hard";
    case Kind::greedy: return "greedy";
    case Kind::planner: return "planner";
    case Kind::random: return "random";
    case Kind::hardOneOne: return "Hard 1.1";
    }
    return "?";
}

bool isEngine(Kind kind) { return kind == Kind::easy || kind == Kind::medium || kind == Kind::hard; }

Move moveOf(Kind kind, const computer::Position& position, yardsticks::Random& random)
{
    Move move;
    if (isEngine(kind)) {
        const std::uint64_t seed = random.next();
        const double start = threadSeconds();
        const computer::Choice choice = computer::chooseMove(position, strengthOf(kind), seed);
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
