#pragma once
// Counting completed lines from the balls, and the texts that report them.
#include "rules/game.h"
#include "rules/lines.h"

#include <string>

namespace rules {

// The slot that completed each of the 76 lines (rules/lines.h's order), or -1 where none has.
std::array<int, lineCount> lineOwners(const Balls& Ball);

// The lines through the cell that its owner has completed: what a claim there completed.
int linesCompletedAt(const Balls& Ball, int cell);

// Completed lines per player slot, counted afresh from the balls.
std::array<int, slotCount> countLines(const Balls& Ball);

// "Blue: 0", "Blue: 12": the number in decimal after one blank.
std::string scoreCaption(int slot, int count);

int claimedCells(const Balls& Ball);

// The winner's text, or "It was a tie." unless one slot has strictly more than every other.
std::string resultText(const std::array<int, slotCount>& score);

// The end-of-game question; a lone carriage return breaks the line.
std::string endPrompt(const std::array<int, slotCount>& score);

} // namespace rules
