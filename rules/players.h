#pragma once
// The four player slots, in the order of play.
#include "toolkit/color.h"

#include <array>
#include <string_view>

namespace rules {

inline constexpr int slotcount = 4;

struct Player {
    tk::Color color;
    std::string_view name;     // in score captions, "Blue:"
    std::string_view turntext; // on the turn label
    std::string_view wontext;  // in the end-of-game message
};

inline constexpr std::array<Player, slotcount> players{{
    {tk::RGB(127, 255, 255), "Blue:", "Blue's Turn", "Blue won."},
    {tk::RGB(255, 127, 127), "Red:", "Red's Turn", "Red won."},
    {tk::RGB(127, 255, 127), "Green:", "Green's Turn", "Green won."},
    {tk::RGB(255, 255, 127), "Yellow:", "Yellow's Turn", "Yellow won."},
}};

constexpr tk::Color playercolor(int slot) { return players[slot].color; }

} // namespace rules
