#pragma once
// What a platform gives the toolkit's core. Each platform is one folder that implements this
// and nothing else (qt/, win32/, web/); the core and everything above it see only these types.
// Places are in logical pixels, but for the canvas, which draws in device pixels what the core
// has placed there: scaling a window, its controls and its input is the platform's job.
#include "toolkit/plain.h"

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace tk::platform {

// A box in device pixels whose edges pass through the middle of an ellipse's outline.
struct DeviceBox {
    double left, top, width, height;
};
// A line in device pixels, through the middle of its width, with square ends, or round ones
// (half its width beyond each end either way).
struct DeviceLine {
    double x1, y1, x2, y2, width;
    bool roundEnds = false;
};

// Paints for a window's paint event.
class Canvas {
public:
    // Device pixels per logical pixel where this canvas paints.
    virtual double scale() const = 0;
    // An ellipse inscribed in the box, outlined pen wide, filled unless no fill is given,
    // antialiased.
    virtual void ellipse(const DeviceBox& box, double pen, std::optional<Color> fill, Color outline) = 0;
    virtual void line(const DeviceLine& line, Color color) = 0;
    // One line of text in the platform's bold sans-serif, this many device pixels high,
    // centred in the box.
    virtual void text(const DeviceBox& box, const std::string& text, double pixels, Color color) = 0;

protected:
    ~Canvas() = default;
};

// What a window reports to its form.
class WindowEvents {
public:
    virtual void paint(Canvas& canvas, const Bounds& dirty) = 0;
    virtual void mouseDown(std::int16_t button, std::int16_t shift, float x, float y) = 0;
    // A key going down (or repeating) that has a vbKey code; other keys are not reported.
    virtual void keyDown(std::int16_t code, std::int16_t shift, bool repeat) = 0;
    // A character typed, with the modifiers held (an Alt or Ctrl chord may still type one).
    virtual void keyPress(char32_t character, std::int16_t shift) = 0;
    virtual void close() = 0;

protected:
    ~WindowEvents() = default;
};

// A top-level window of a fixed client size; destroying it destroys its text controls.
class Window {
public:
    virtual ~Window() = default;
    virtual void show() = 0;
    virtual void hide() = 0;
    virtual void invalidate(const Bounds& area) = 0;
    // Takes the keyboard focus from the window's controls, without scrolling anything.
    virtual void focus() = 0;
    // Tells assistive technology (a screen reader) this text now, as a polite announcement.
    virtual void announce(const std::string& text) = 0;
    // Draws the client area, its controls and its presses at this factor from now on, the
    // frame following it, as a screen of that much more density would; the menu bar keeps
    // the desktop's size. The core's places stay logical; the canvas's scale includes it.
    virtual void zoom(double factor) = 0;
    // The largest factor at which the window, its frame and menu bar included, fits the work
    // area of the screen it is on.
    virtual double largestZoom() = 0;
    // The client area's ground from now on, repainted with what the core paints next.
    virtual void backColor(Color ground) = 0;
};
std::unique_ptr<Window> makeWindow(const WindowSpec& spec, WindowEvents& events);

// A label or a push button, a real control of its window.
class Text {
public:
    virtual ~Text() = default; // frees the control, never inside one of its own events
    virtual void place(int left, int top, int width, int height) = 0;
    virtual void caption(const std::string& text) = 0;
    // A button's bevel is light on its upper and left edges and shade on the others.
    virtual void backColor(Color back, Color shade) = 0;
    virtual void visible(bool shown) = 0;
    virtual void onClick(std::function<void()> handler) = 0; // buttons only
};
std::unique_ptr<Text> makeText(Window& window, const TextSpec& spec);

// An item of a window's menu bar (no parent) or of its parent's menu, which then opens from the
// parent. A click or the item's shortcut reaches its onClick; checked and enabled change only
// when the core says so.
class MenuItem {
public:
    virtual ~MenuItem() = default; // removes the item, never inside one of its own clicks
    virtual void caption(const std::string& text) = 0;
    virtual void checked(bool on) = 0;
    virtual void enabled(bool on) = 0;
    virtual void onClick(std::function<void()> handler) = 0;
};
std::unique_ptr<MenuItem> makeMenuItem(Window& window, MenuItem* parent, const MenuSpec& spec);

// A repeating timer of the event loop: once started, it calls its tick every interval from the
// event loop (or a question's loop nested in an event) until it is stopped or destroyed. The
// tick may stop it; the core never destroys it inside its own tick.
class Timer {
public:
    virtual ~Timer() = default;
    virtual void start(int milliseconds) = 0; // counts afresh from now
    virtual void stop() = 0;
};
std::unique_ptr<Timer> makeTimer(std::function<void()> tick);

// Does a worker's jobs in the order run gives them, each with the work it was made with, and
// hands each result to done: from the event loop (or a question's loop nested in an event), or
// inside run itself, which the core hands on only once control is back in the event loop.
// Destroyed, it drops any result still to come; the core never destroys it inside done.
class Worker {
public:
    virtual ~Worker() = default;
    virtual void run(const std::string& job) = 0;
};
using WorkDone = std::function<void(std::string result)>;
std::unique_ptr<Worker> makeWorker(Work does, WorkDone done);
// The core's worker for a platform with no thread to spare: each job is done inside run.
std::unique_ptr<Worker> workHere(Work does, WorkDone done);

// Wakes the core: asks the event loop (or a question's loop nested in an event) to call
// runPosted soon, never from inside post itself. The core keeps what is to run.
void post();
// The core's side: runs what the core has posted.
void runPosted();

// A modal message box owned by the program's window, its lines broken by "\n": a question
// with Yes and No (true for Yes), or a note with OK alone (true); beside the text, no icon or
// the program's own (About).
enum class Buttons { yesNo, ok };
enum class Icon { none, program };
bool ask(const std::string& prompt, const std::string& title, Buttons buttons, Icon icon = Icon::none);

// A picture a guide shows, this many logical pixels in size: the core paints it, as a form paints
// its shapes and lines, at the canvas's scale, in the appearance shown, on its ground, which the
// platform fills first.
class Picture {
public:
    virtual int width() const = 0;
    virtual int height() const = 0;
    virtual Color ground() const = 0;
    virtual void paint(Canvas& canvas) const = 0;

protected:
    ~Picture() = default;
};

// A part of a guide: a heading, a paragraph, an item of a list, or a picture over its caption
// (pictures one after another stand side by side, wrapping as the width asks).
struct GuidePart {
    enum class Kind { heading, paragraph, item, picture } kind;
    std::string text;
    const Picture* picture = nullptr; // a picture's; none: its caption alone
};
// A modal window of the platform's own, owned by the program's window, in the system's
// appearance, that shows a guide (How to Play) and scrolls where it is too tall for the screen,
// with OK to close it. The page shows its own text of the guide, in the page's language.
void showGuide(const std::string& title, const std::vector<GuidePart>& parts);

// Text kept by name for the session of a page: the browser's session storage, which lasts as long
// as the tab, through reloads. Only a platform that keeps anything has one, and hands it to the
// core as it starts (setSessionStore); without one the core keeps nothing.
class SessionStore {
public:
    virtual std::string read(const std::string& name) = 0; // empty when nothing is kept
    virtual void write(const std::string& name, const std::string& text) = 0; // empty: forget
protected:
    ~SessionStore() = default;
};
// The core's side: the store from now on, or none.
void setSessionStore(SessionStore* store);

// The appearance the system asks for now, read without waiting on anything slow.
AppearanceAsked appearanceAsked();
// The core's side: the system may ask for another appearance now. The platform calls it
// whenever that may have changed; the core reads appearanceAsked again, and every loaded form
// follows what it answers.
void appearanceChanged();
// The platform's own parts take these colours, from the appearance's first reading on and each
// time it changes; in light they are as the desktop has them.
void showChrome(const Chrome& chrome);

// The languages the system's own settings ask for, most wanted first, as POSIX or BCP 47 names;
// none where the POSIX environment says it, which the core reads.
std::vector<std::string> preferredLanguages();

// Hides every window and makes the event loop return with this status.
void quit(int status);

// A failure that ends the program, as its exit status.
enum FatalStatus { startFailure = 1, misuseFailure = 3 };

// The core's side: reports "program: what" on the standard error stream and through showFatal,
// then exits with the status at once, running no clean-up.
[[noreturn]] void fatal(FatalStatus status, const std::string& what);

// Shows the one line of a report that ends the program where the platform's players look, in a
// box of this title if it needs one, and returns once it has been seen; the line is on the
// standard error stream already.
void showFatal(const std::string& line, const std::string& title);

} // namespace tk::platform
