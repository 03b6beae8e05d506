#pragma once
// The appearances a form is shown in: one table of what each part of the window looks like as
// designed (light), dark, and in high contrast. Shapes and lines keep the colours they are
// given; each is painted through its role, so a ball's BackColor stays its owner's colour in
// every appearance. The platform says which appearance the system asks for, and when that
// changes; every loaded form follows at once.
#include "toolkit/plain.h"

#include <array>
#include <cstddef>

namespace tk {

// What a colour of the window is for.
enum class Role {
    ground,      // the client area's background
    grid,        // the planes' lines
    edges,       // the cube's vertical edges
    text,        // words on the ground
    ballOutline, // the outline round a ball, which keeps its fill
    labelText,   // words and marks on the players' colours: the labels, the buttons, a ball's initial
    cursor,      // the keyboard's cursor, a ring round its cell's ball
    cursorHalo,  // the ring between the cursor and the ball, which parts them
    hintRing,    // the ring that shows a hint's cell
    lastMove,    // the mark on the last move's ball
    lines,       // the strokes through completed lines
};
inline constexpr std::size_t roleCount = static_cast<std::size_t>(Role::lines) + 1;

// A role's colour in each appearance. In high contrast a system that names its own colours
// has them instead (appearanceColor).
struct RoleColors {
    Color light, dark, highContrast;
};

inline constexpr std::array<RoleColors, roleCount> appearances{{
    /* ground */ {WindowBackground, RGB(36, 36, 36), RGB(0, 0, 0)},
    /* grid */ {WindowText, RGB(224, 224, 224), RGB(255, 255, 255)},
    /* edges */ {RGB(128, 128, 128), RGB(150, 150, 150), RGB(255, 255, 255)},
    /* text */ {WindowText, RGB(238, 238, 236), RGB(255, 255, 255)},
    /* ballOutline */ {WindowText, RGB(224, 224, 224), RGB(255, 255, 255)},
    /* labelText */ {WindowText, WindowText, WindowText},
    /* cursor */ {WindowText, RGB(255, 255, 255), RGB(255, 255, 0)},
    /* cursorHalo */ {WindowBackground, RGB(36, 36, 36), RGB(0, 0, 0)},
    /* hintRing */ {WindowText, RGB(255, 255, 255), RGB(255, 255, 0)},
    /* lastMove */ {WindowText, RGB(255, 255, 255), RGB(255, 255, 0)},
    /* lines */ {WindowText, RGB(255, 255, 255), RGB(255, 255, 255)},
}};

// The colour a role has as designed, with no appearance asked.
constexpr Color lightColor(Role role) { return appearances[static_cast<std::size_t>(role)].light; }

// The colour a role shows in an appearance: the table's, or in high contrast the system's own
// where it names them (its ground for the ground and the halo, its selection's colour for
// what marks a cell, its words for the rest; words on the players' colours stay the table's).
Color appearanceColor(Role role, const AppearanceAsked& asked);

// What the system asks for now, as the forms are shown.
const AppearanceAsked& CurrentAppearance();

// Whether the player's system asks for more contrast than usual.
bool PrefersMoreContrast();

namespace detail {
// A colour as painted now: as designed in light, and through its role otherwise.
Color shown(Color designed, Role role);
} // namespace detail

} // namespace tk
