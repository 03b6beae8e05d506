#pragma once
// Counting completed lines from the balls, and the texts that report them.
#include "rules/game.h"

#include <string>

namespace rules {

// Completed lines per player slot, counted afresh from the balls.
std::array<int, slotcount> countlines(const Balls& Ball);

// "Blue: 0", "Blue: 12": the number in decimal after one blank.
std::string scorecaption(int slot, int count);

int claimedcells(const Balls& Ball);

// The winner's text, or "It was a tie." unless one slot has strictly more than every other.
std::string resulttext(const std::array<int, slotcount>& score);

// The end-of-game question; a lone carriage return breaks the line.
std::string endprompt(const std::array<int, slotcount>& score);

} // namespace rules
