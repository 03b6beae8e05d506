#pragma once
// The tournament's seats: the engine at each strength and the yardsticks, each asked for its move
// the same way and timed in the processor time of the thread that played it.
#include "bench/yardsticks/yardstick.h"
#include "computer/engine.h"

#include <cstdint>
#include <optional>
#include <string>

namespace tournament {

// The engine's strengths first, in the order of rules::Strength, then the yardsticks.
enum class Kind { beginner, easy, medium, hard, expert, novice, greedy, planner, random, hardOneOne };
inline constexpr int kindCount = 10;
static_assert(static_cast<int>(Kind::expert) == static_cast<int>(rules::strongest) && static_cast<int>(Kind::novice) == rules::strengthCount);

const char* nameOf(Kind kind);
std::optional<Kind> kindNamed(const std::string& name);
bool isEngine(Kind kind); // the engine under test at one of its strengths

// For tuning: a strength plays with this effort instead of its own, for the rest of the run.
void setEffort(Kind strength, const computer::Effort& effort);

struct Move {
    int cell = -1;
    std::int64_t playouts = 0;     // the engine's work; none for a yardstick
    double seconds = 0;            // processor time of the thread that chose it
    const char* refusal = nullptr; // why the engine gave no cell
};

// A seat's move: an engine seat takes its seed from the seat's random source, a yardstick the
// source itself.
Move moveOf(Kind kind, const computer::Position& position, yardsticks::Random& random);

} // namespace tournament
