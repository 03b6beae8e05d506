#pragma once
// What a screen reader says of the board: cells by level, row and column counted from 1.
#include "rules/game.h"

#include <optional>
#include <string>

namespace rules {

// The player whose ball is in the cell, or none while it is free.
std::optional<int> ownerOf(const Balls& Ball, int cell);

// "Level 1, row 2, column 3: free", or the owner's name in place of "free".
std::string cellState(const Balls& Ball, int cell);

// "Blue takes level 1, row 2, column 3.", or with the lines the claim completed, "Blue takes
// level 1, row 2, column 3 and completes 2 lines."
std::string claimText(int slot, int cell, int completed = 0);

// "Blue's move at level 1, row 2, column 3 is taken back."
std::string takenBackText(int slot, int cell);

// "Hint: level 1, row 2, column 3."
std::string hintText(int cell);

} // namespace rules
