#pragma once
// The four player slots, in the order of play.
#include "rules/palette.h"

#include <array>
#include <optional>
#include <string_view>

namespace rules {

inline constexpr int slotCount = 4;

struct Player {
    tk::Color color;
    std::string_view name;     // "Blue", spoken and in score captions
    std::string_view initial;  // the mark in a claimed ball
    std::string_view turnText; // on the turn label
    std::string_view wonText;  // in the end-of-game message
};

inline constexpr std::array<Player, slotCount> players{{
    {palette::blue, "Blue", "B", "Blue's Turn", "Blue won."},
    {palette::red, "Red", "R", "Red's Turn", "Red won."},
    {palette::green, "Green", "G", "Green's Turn", "Green won."},
    {palette::yellow, "Yellow", "Y", "Yellow's Turn", "Yellow won."},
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
