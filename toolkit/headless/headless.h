#pragma once
// The toolkit with no window system, for the core's tests and for fuzzing: it records what
// would be drawn and shown, delivers presses and clicks, and answers questions from a script.
#include "toolkit/platform.h"

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <vector>

namespace tk {
class Form;
class Menu;
class TextControl;
} // namespace tk

namespace tk::headless {

// A paint call, in the device pixels the core placed it in.
struct PaintCall {
    enum Kind { ellipse, line, text } kind;
    platform::DeviceBox box;   // an ellipse's or a text's
    platform::DeviceLine path; // a line's
    std::optional<Color> fill; // none for a transparent ellipse
    Color outline;             // a line's or a text's colour
    std::string letters;       // a text's
    double size = 0;           // an ellipse's pen, a text's pixel height
};

// What a text control was told, in order: "place", "caption", "color", "show", "hide".
struct TextCall {
    int control; // numbered as made, from 1
    std::string what;
};

// A text control as it stands now.
struct TextState {
    platform::TextSpec spec;
    platform::Bounds box{};
    std::string caption;
    Color back = 0, shade = 0;
    bool shown = false;
};

// A form's window as it stands now: what a picture of it needs.
struct WindowState {
    platform::WindowSpec spec; // its zoom the one it has now
    std::vector<TextState> texts; // in the order made
};
std::optional<WindowState> windowState(const Form& form);

// A message box asked for, and a guide shown.
struct Asked {
    std::string prompt, title;
    platform::Buttons buttons;
    platform::Icon icon;
};
struct Guide {
    std::string title;
    std::vector<platform::GuidePart> parts; // without their pictures, the core's while shown
    std::vector<std::vector<PaintCall>> painted; // each part's picture, painted at scale 1
};

// Everything that was asked of the window system since the last clear.
struct Record {
    std::vector<platform::Bounds> invalidated;
    std::vector<PaintCall> painted;
    std::vector<TextCall> texts;
    std::vector<std::string> announced;
    int focused = 0; // how often the window took the focus
    std::vector<Asked> asked;
    std::vector<Guide> guides;
};
Record& record();
void clear();

// The form's window as the window system would deliver to it.
void press(const Form& form, float x, float y, std::int16_t button = vbLeftButton, std::int16_t shift = 0);
void close(const Form& form);
void keyDown(const Form& form, std::int16_t code, std::int16_t shift = 0, bool repeat = false);
void keyPress(const Form& form, char32_t character, std::int16_t shift = 0);
// Paints what has been invalidated since the last paint, at the scale given (times the window's
// zoom), as a window system's paint event would; the calls land in the record.
void paint(const Form& form, double scale = 1);
// Paints all of the window, as a window system does when it first shows one.
void paintAll(const Form& form, double scale = 1);
// Paints a guide's picture at the scale given, as a guide's window would; the calls land in the
// record.
void paintPicture(const platform::Picture& picture, double scale = 1);

// A push button clicked; nothing happens for a hidden one, as a person cannot click it.
void click(const TextControl& button);
// A text control's number in the record.
int textNumber(const TextControl& control);

// A menu item as it stands now; parent is its menu's place in the list, -1 on the menu bar.
struct MenuState {
    platform::MenuSpec spec; // as made
    int parent = -1;
    std::string caption;
    bool checked = false, enabled = true;
};
// A form's menu items in the order made.
std::vector<MenuState> menus(const Form& form);
// A menu item clicked; nothing happens for a disabled one or one in a disabled menu.
void click(const Menu& menu);

// The event loop's turn: runs what was posted to it.
void runPosted();

// The clock the timers run on, which stands still until a test moves it on: advance fires every
// tick that falls due, in time order, each followed by the event loop's turn (runPosted).
void advance(int milliseconds);
long long clockNow();

// Workers' jobs are done as they are given, their results handed on at the event loop's next
// turn; from holdJobs(true) on, each job waits, in order, until the test finishes it, and the
// test may change what the job was about meanwhile. Held jobs stay held when holding stops.
void holdJobs(bool hold);
std::vector<std::string> heldJobs();
// Does every held job now and hands its result, or the text given instead, to its worker, as
// the event loop would; a job whose form has unloaded meanwhile is dropped.
void finishHeldJobs(std::optional<std::string> instead = std::nullopt);

// Who answers questions (empty: No), and sees each note and guide while it is shown (a guide's
// prompt is its parts' texts, a line each, and what it answers does nothing); quit's status, or
// -1 while the program runs.
void answerWith(std::function<bool(const std::string& prompt, const std::string& title)> answerer);
int quitStatus();

// What the system asks for from now on (light at first), as a platform would report it; and
// what the core last gave the platform's own parts.
void askAppearance(const AppearanceAsked& appearance);
const Chrome& chromeShown();

// The largest zoom the screen's work area holds from now on (at first 3, every step).
void screenHolds(double zoom);

// From useSession(true) on, what the program keeps (tk::Keep) lasts, as in a page's session, until
// useSession(false) forgets it; before, the program keeps nothing, as on the desktop.
void useSession(bool use);

} // namespace tk::headless
