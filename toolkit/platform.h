#pragma once
// What a platform gives the toolkit's core. Each platform is one folder that implements this
// and nothing else (qt/, win32/); the core and everything above it see only these types.
// Positions and sizes are in logical pixels: scaling to the device is the platform's job.
#include "toolkit/controls.h"
#include "toolkit/form.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <functional>
#include <memory>
#include <string>

namespace tk::platform {

using detail::Bounds;

// A one-pixel line on a device of this scale, in device pixels: a whole number of them wide,
// its middle snapped so that it covers whole device pixels. At a scale of 1.25 or 1.5 a line
// at a pixel's middle would be smeared grey over two or three device pixels.
struct DeviceLine {
    double x1, y1, x2, y2, width;
};
inline DeviceLine snapLine(float x1, float y1, float x2, float y2, double scale)
{
    const double width = std::max(1.0, std::round(scale));
    const auto snap = [&](float v) { return std::round((v + 0.5) * scale - width / 2) + width / 2; };
    return {snap(x1), snap(y1), snap(x2), snap(y2), width};
}

// Paints for a window's paint event.
class Canvas {
public:
    // An ellipse inscribed in the box, filled, outlined one pixel wide on the box's first and
    // last pixels, antialiased.
    virtual void ellipse(float left, float top, float width, float height, Color fill, Color outline) = 0;
    // A solid line one pixel wide through the pixels of both end points.
    virtual void line(float x1, float y1, float x2, float y2, Color color) = 0;

protected:
    ~Canvas() = default;
};

// What a window reports to its form.
class WindowEvents {
public:
    virtual void paint(Canvas& canvas, const Bounds& dirty) = 0;
    virtual void mouseDown(std::int16_t button, std::int16_t shift, float x, float y) = 0;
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
};
std::unique_ptr<Window> makeWindow(const FormDesign& design, WindowEvents& events);

// A label or a push button, a real control of its window.
class Text {
public:
    virtual ~Text() = default; // hides the control; a platform may free it later
    virtual void place(int left, int top, int width, int height) = 0;
    virtual void caption(const std::string& text) = 0;
    virtual void backColor(Color color) = 0;
    virtual void visible(bool shown) = 0;
    virtual void onClick(std::function<void()> handler) = 0; // buttons only
};
enum class TextKind { label, button };
// The font is the design's FontPixels, or the toolkit's default size.
std::unique_ptr<Text> makeText(Window& window, TextKind kind, const TextControlDesign& design);

// Runs a task once control is back in the event loop that runs now, never in a loop nested
// inside the current event: the task may destroy the window whose event is running.
void later(std::function<void()> task);

// A modal question with Yes and No, owned by the program's window; true for Yes.
bool askYesNo(const std::string& prompt, const std::string& title);

// Hides every window and makes the event loop return with this status.
void quit(int status);

// Shows the one line of a report that ends the program where the platform's players look, and
// returns once it has been seen; the line is on the standard error stream already.
void showFatal(const std::string& line);

} // namespace tk::platform
