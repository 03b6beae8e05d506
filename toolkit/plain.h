#pragma once
// The plain values the toolkit's core hands its platform (toolkit/platform.h): places, colours,
// and what a window or a caption needs. Nothing here knows a control or a form.
#include "toolkit/color.h"

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace tk {

// Mouse buttons and modifier keys as MouseDown reports them.
enum : std::int16_t { vbLeftButton = 1, vbRightButton = 2, vbMiddleButton = 4 };
enum : std::int16_t { vbShiftMask = 1, vbCtrlMask = 2, vbAltMask = 4, vbMetaMask = 8 };
// The keys KeyDown names (Windows' virtual-key codes); others reach a form as characters only.
enum : std::int16_t {
    vbKeyReturn = 13,
    vbKeySpace = 32,
    vbKeyPageUp = 33,
    vbKeyPageDown = 34,
    vbKeyLeft = 37,
    vbKeyUp = 38,
    vbKeyRight = 39,
    vbKeyDown = 40,
    vbKeyF1 = 112,
    vbKeyF12 = 123,
};
// Keys that only shortcuts name, by the same codes. The main keyboard's + and - are Windows'
// VK_OEM_PLUS and VK_OEM_MINUS; where + is the = key's shifted character, as on US keyboards,
// = counts as +, with Shift or without.
enum : std::int16_t {
    vbKeyNumpad0 = 96, // to vbKeyNumpad0 + 9
    vbKeyAdd = 107,    // the keypad's + and -
    vbKeySubtract = 109,
    vbKeyPlus = 187,
    vbKeyMinus = 189,
};

// A menu item's shortcut: a key (a capital letter, a digit, vbKeyPlus, vbKeyMinus, or vbKeyF1
// to vbKeyF12) with the modifier keys held (vbCtrlMask and the others). Key 0: none.
struct Shortcut {
    std::int16_t shift = 0;
    std::int16_t key = 0;
};

// A shortcut as menus show it, "Ctrl+Shift+Z" or "F1", or, for the page, as aria-keyshortcuts
// names its keys, "Control+Shift+Z"; empty for none. A letter's or a digit's key is its character.
inline std::string shortcutText(const Shortcut& shortcut, bool aria = false)
{
    if (shortcut.key == 0)
        return {};
    std::string text;
    if (shortcut.shift & vbCtrlMask)
        text += aria ? "Control+" : "Ctrl+";
    if (shortcut.shift & vbAltMask)
        text += "Alt+";
    if (shortcut.shift & vbShiftMask)
        text += "Shift+";
    if (shortcut.key >= vbKeyF1 && shortcut.key <= vbKeyF12)
        return text + "F" + std::to_string(shortcut.key - vbKeyF1 + 1);
    return text + static_cast<char>(shortcut.key);
}

// A menu item gives a command, or shows a check mark, or is one of a choice of one; or it parts
// a menu's groups (a separator: no caption, no click), or names the group below it (a heading,
// which takes no click and no access key).
enum class MenuKind { command, check, choice, separator, heading };
// What a platform may place apart, leave out or give a second shortcut of its own: a page has no
// Quit, as it cannot close its tab, nor zoom, as the browser zooms it; on Windows, programs
// redo on Ctrl+Y as well.
enum class MenuRole { none, quit, redo, zoom };
constexpr bool onAPage(MenuRole role) { return role != MenuRole::quit && role != MenuRole::zoom; }

// Keys a form handles: named ones by their vbKey codes, the others by the characters they type.
struct Keys {
    std::vector<std::int16_t> codes;
    std::u32string characters;
};

// How the system asks programs to look: as designed, dark, or in high contrast.
enum class Appearance { light, dark, highContrast };

// The system's own colours in high contrast, where it names them: its windows' ground and
// words, and the colour it marks a selection with.
struct SystemColors {
    Color window = WindowBackground;
    Color windowText = WindowText;
    Color highlight = WindowText;
    bool operator==(const SystemColors&) const = default;
};

// What the system asks for: an appearance, and for high contrast perhaps its own colours.
struct AppearanceAsked {
    AppearanceAsked(Appearance asked = Appearance::light, std::optional<SystemColors> own = std::nullopt)
        : appearance(asked), colors(own)
    {
    }
    Appearance appearance;
    std::optional<SystemColors> colors;
    bool operator==(const AppearanceAsked&) const = default;
};

// The colours of a platform's own parts round the forms (menu bars, menus, message boxes, a
// page's text) in the appearance the forms show: their ground, their words, and what marks a
// selection, which the ground's colour reads on.
struct Chrome {
    Appearance appearance = Appearance::light;
    Color ground = WindowBackground, text = WindowText, highlight = WindowText;
};

// What a worker does: a job's text in, its result's text out, a plain function of the job alone,
// as the page runs it in a program of its own, off its main thread.
using Work = std::string (*)(const std::string& job);

} // namespace tk

namespace tk::platform {

// A rectangle of whole logical pixels; right and bottom are exclusive.
struct Bounds {
    int left, top, right, bottom;
};

// A top-level window: its title, its fixed client size in logical pixels, its ground as the
// appearance shows it, and
// the keys its form handles, which then do nothing else there (a page would scroll on Space);
// chords with Ctrl, Alt or Meta stay the system's.
struct WindowSpec {
    std::string title;
    int width = 0, height = 0;
    Color back = WindowBackground;
    Keys keys;
    bool menuBar = false; // above the client area, which keeps its size
    double zoom = 1;      // the client area drawn larger, as at a higher density; the bar is not
};

// A menu item as the core has resolved it; "&" marks its access key.
struct MenuSpec {
    std::string caption;
    Shortcut shortcut;
    Shortcut keypad; // the same command from the keypad's key, not shown: Ctrl+keypad + for Ctrl++
    MenuKind kind = MenuKind::command;
    bool checked = false;
    bool enabled = true;
    MenuRole role = MenuRole::none;
};

enum class TextKind { label, button };

// A label or a push button as the core has resolved it: its kind and its font's pixel size.
struct TextSpec {
    TextKind kind = TextKind::label;
    int fontPixels = 0;
};

} // namespace tk::platform
