#pragma once
// The four player slots, in the order of play, with every sentence that names one: a message
// for each player, so that a language whose words agree with the colour can say it right.
#include "rules/palette.h"
#include "toolkit/words.h"

#include <array>
#include <optional>

namespace rules {

inline constexpr int slotCount = 4;

struct Player {
    tk::Color color;
    tk::Color lineColor; // the stroke through a line it completed
    tk::Message initial;  // the mark in a claimed ball
    tk::Message turnText; // on the turn label
    tk::Message wonText;  // in the end-of-game message
    tk::Message score;    // a score caption: %1$d the lines completed
    tk::Message owns;     // a cell's state, said aloud: %1$d its level, %2$d its row, %3$d its column
    tk::Message takes;    // a claim, said aloud: the cell as above
    tk::PluralMessage takesLines; // a claim that completes lines: the cell as above, %4$d the lines
    tk::Message takenBack; // a move taken back, said aloud: the cell as above
};

inline constexpr std::array<Player, slotCount> players{{
    // TRANSLATORS: "mark of Blue": the initial shown in Blue's balls, one letter; the four
    // players' must differ. "Blue's Turn" is on a label 201 pixels wide in a large font.
    {palette::blue, palette::blueLine, tk::msg("mark of Blue", "B"), tk::msg("Blue's Turn"), tk::msg("Blue won."),
     // TRANSLATORS: a score label; %1$d is the number of lines completed
     tk::msg("Blue: %1$d"),
     // TRANSLATORS: said by a screen reader: a cell (its level, row and column, from 1) and its owner
     tk::msg("Level %1$d, row %2$d, column %3$d: Blue"),
     tk::msg("Blue takes level %1$d, row %2$d, column %3$d."),
     // TRANSLATORS: said by a screen reader: a claim that completes lines, %4$d of them
     tk::msgn("Blue takes level %1$d, row %2$d, column %3$d and completes %4$d line.",
              "Blue takes level %1$d, row %2$d, column %3$d and completes %4$d lines."),
     tk::msg("Blue's move at level %1$d, row %2$d, column %3$d is taken back.")},
    {palette::red, palette::redLine, tk::msg("mark of Red", "R"), tk::msg("Red's Turn"), tk::msg("Red won."),
     tk::msg("Red: %1$d"), tk::msg("Level %1$d, row %2$d, column %3$d: Red"),
     tk::msg("Red takes level %1$d, row %2$d, column %3$d."),
     tk::msgn("Red takes level %1$d, row %2$d, column %3$d and completes %4$d line.",
              "Red takes level %1$d, row %2$d, column %3$d and completes %4$d lines."),
     tk::msg("Red's move at level %1$d, row %2$d, column %3$d is taken back.")},
    {palette::green, palette::greenLine, tk::msg("mark of Green", "G"), tk::msg("Green's Turn"), tk::msg("Green won."),
     tk::msg("Green: %1$d"), tk::msg("Level %1$d, row %2$d, column %3$d: Green"),
     tk::msg("Green takes level %1$d, row %2$d, column %3$d."),
     tk::msgn("Green takes level %1$d, row %2$d, column %3$d and completes %4$d line.",
              "Green takes level %1$d, row %2$d, column %3$d and completes %4$d lines."),
     tk::msg("Green's move at level %1$d, row %2$d, column %3$d is taken back.")},
    {palette::yellow, palette::yellowLine, tk::msg("mark of Yellow", "Y"), tk::msg("Yellow's Turn"), tk::msg("Yellow won."),
     tk::msg("Yellow: %1$d"), tk::msg("Level %1$d, row %2$d, column %3$d: Yellow"),
     tk::msg("Yellow takes level %1$d, row %2$d, column %3$d."),
     tk::msgn("Yellow takes level %1$d, row %2$d, column %3$d and completes %4$d line.",
              "Yellow takes level %1$d, row %2$d, column %3$d and completes %4$d lines."),
     tk::msg("Yellow's move at level %1$d, row %2$d, column %3$d is taken back.")},
}};

constexpr tk::Color playerColor(int slot) { return players[slot].color; }

// The slot whose colour this is, or none.
constexpr std::optional<int> slotOfColor(tk::Color color)
{
    for (int slot = 0; slot < slotCount; ++slot)
        if (players[slot].color == color)
            return slot;
    return std::nullopt;
}

} // namespace rules
