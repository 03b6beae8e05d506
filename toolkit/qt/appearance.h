#pragma once
// Which appearance the desktop asks for, on Linux: the XDG desktop portal's settings over the
// session's D-Bus, read as the program starts and followed as they change; where no portal
// answers, the lightness of the desktop's palette. And the palette the toolkit's own parts
// (the menu bar, its menus, the message boxes) take in the appearance the forms show.
// Only toolkit/qt/ includes this header.
#include <QPalette>

class QWidget;

#include <optional>

namespace tk::qt {

// Asks the portal, once, without waiting for its answer; the first reading of the appearance
// asks too, where the program's start did not.
void askTheDesktop();

// Whether a palette sets light words on a dark ground, as a dark desktop's does.
bool isDark(const QPalette& palette);

// The palette of the toolkit's own parts in the appearance shown now; none in light, where
// they keep the desktop's.
std::optional<QPalette> chromePalette();

// A menu or a box made now takes that palette.
void takeChrome(QWidget& part);

// Gives the palette to the menus and boxes open now: the bar's menus, a question on screen.
void repaintChrome();

} // namespace tk::qt
