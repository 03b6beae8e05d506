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

// The aids drawn over the board when a player asks for them. The last move's ring: a black ring
// inside the ball with a white one within it, which stand out on every player's colour.
inline constexpr tk::Color lastMove = tk::lightColor(tk::Role::lastMove);
inline constexpr tk::Color lastMoveHalo = tk::lightColor(tk::Role::cursorHalo);
// A completed line's stroke, a darker shade of its owner's colour.
inline constexpr tk::Color blueLine = tk::RGB(0, 128, 128);
inline constexpr tk::Color redLine = tk::RGB(192, 0, 0);
inline constexpr tk::Color greenLine = tk::RGB(0, 128, 0);
inline constexpr tk::Color yellowLine = tk::RGB(160, 140, 0);

} // namespace palette
