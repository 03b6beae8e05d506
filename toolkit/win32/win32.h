#pragma once
// Shared by the Win32 platform's files. Only toolkit/win32/ includes this header.
#include "toolkit/platform.h"

#ifndef NOMINMAX
#define NOMINMAX
#endif
#include <windows.h>
#include <gdiplus.h>
#include <shobjidl.h>
#include <windowsx.h>
// The toolkit's RGB makes the same number as Windows' COLORREF macro, which would hide it.
#undef RGB

#include <string>
#include <string_view>

namespace tk::win32 {

// The toolkit speaks UTF-8; Windows' W functions speak UTF-16.
std::wstring widen(const std::string& utf8);

// Device pixels per logical pixel at a window's DPI.
inline double scaleAt(UINT dpi) { return dpi / 96.0; }
inline int toDevice(double logical, double scale) { return static_cast<int>(logical * scale + (logical < 0 ? -0.5 : 0.5)); }
// Device pixels per logical pixel of a form's client area: its DPI's, times its zoom.
double scaleOf(HWND form);

// A form's window, made when first asked for.
HWND handleOf(platform::Window& window);
// A form's menu bar, there before its window: null for a form without menus.
HMENU barOf(platform::Window& window);

// While one lives, the thread's message boxes use common controls 6 (themed buttons). Only
// there: loading them for the form's own controls, which draw themselves, delayed its window.
class CommonControls {
public:
    CommonControls();
    ~CommonControls();
    CommonControls(const CommonControls&) = delete;
    CommonControls& operator=(const CommonControls&) = delete;

private:
    ULONG_PTR cookie_ = 0;
    bool active_ = false;
};

// A note with OK alone too tall for a message box on the owner's screen: the guide's window
// shows it instead, scrolling.
bool tooTallForMessageBox(HWND owner, const std::wstring& text);

// The colours the platform's own parts take now, as the core last gave them; and the guide's
// window, if open, painted again in them.
const Chrome& shownChrome();
void repaintGuides();

// Starts GDI+ once, before the first thing it draws; ends the program if it cannot.
void startGdiplus();

// The form window shown last and still open: it owns questions.
HWND shownForm();

// True for a top-level window of the toolkit's forms.
bool isForm(HWND window);

// The face this caption or mark is set in: Windows' own where it is, else one that looks alike;
// for a text that face has no glyphs for, the first present face that has them all (or lacks
// fewest).
const wchar_t* captionFace(std::wstring_view text);

// A menu item's side of a form's WM_COMMAND, from its menu or its shortcut: false for no item's.
bool clickMenu(UINT command);
// The shortcuts of a form's menu items, or null.
HACCEL acceleratorsOf(HWND form);
// A menu's heading, which the form's window measures and draws: false for any other item.
bool measureMenuItem(HWND form, MEASUREITEMSTRUCT& item);
bool drawMenuItem(HWND form, const DRAWITEMSTRUCT& item);
// A bar's form, once its window is made: a bar on screen redraws as its items change.
void barMade(HMENU bar, HWND form);

// A form's title bar dark while the appearance is, where Windows allows it; a window just made
// is light already.
void darkenTitleBar(HWND form, bool justMade);

// A text control's side of the parent's messages.
void drawText(const DRAWITEMSTRUCT& item);
void clickText(HWND control);
void rescaleTexts(HWND form);

} // namespace tk::win32
