#pragma once
// The game's own colours, each named here once: the players', and the board's beside the
// system's window and text colours (toolkit/color.h) and the appearances' (toolkit/appearance.h).
#include "toolkit/appearance.h"

namespace palette {

inline constexpr tk::Color blue = tk::RGB(127, 255, 255);
inline constexpr tk::Color red = tk::RGB(255, 127, 127);
inline constexpr tk::Color green = tk::RGB(127, 255, 127);
inline constexpr tk::Color yellow = tk::RGB(255, 255, 127);
// The labels' fill until a move colours them: one step off Blue, no player's colour.
inline constexpr tk::Color unplayed = tk::RGB(128, 255, 255);
// The player-count buttons as designed, before the window colours each as its last player.
inline constexpr tk::Color buttonDesign = tk::RGB(255, 192, 192);
// The cube's vertical edges, grey beside the planes' black grid.
inline constexpr tk::Color edge = tk::lightColor(tk::Role::edges);

} // namespace palette
