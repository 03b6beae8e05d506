/*
 * Puts a form's window on the web page: a canvas area that the page's script creates, draws on and
 * removes through the EM_JS calls, while the C++ side keeps the window's size and what needs
 * repainting. The two sides know a window by a number, and the windows map turns that number back
 * into the live object when the page calls in. Painting is deferred: invalidate gathers a dirty
 * rectangle and asks for one animation frame, which hands the core a Canvas to draw that rectangle
 * with. The rest answers the platform's questions about appearance and languages, schedules posted
 * work, and passes the page's presses and keys on to the window's events.
 */
#include "toolkit/web/web.h"
#include "toolkit/words.h"

#include <emscripten.h>
#include <emscripten/html5.h>

#include <algorithm>
#include <cstdlib>
#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <utility>

namespace tk {

namespace web {

namespace {

// The page's drawing calls; the canvas is drawn in device pixels, as the core places them.
// The form's keys as two lists of numbers, "13,32": vbKey codes, and characters' code points.
EM_JS(void, makeArea, (int id, const char* title, int width, int height, int back, const char* codes,
                       const char* characters), {
    const numbers = (list) => UTF8ToString(list).split(',').filter(Boolean).map(Number);
    Module.korvelle.makeWindow(id, UTF8ToString(title), width, height, back, numbers(codes), numbers(characters));
});
EM_JS(void, dropArea, (int id), { Module.korvelle.dropWindow(id); });
EM_JS(void, showArea, (int id, int shown), { Module.korvelle.showWindow(id, shown); });
EM_JS(int, beginPaint, (int id, int left, int top, int right, int bottom), {
    return Module.korvelle.beginPaint(id, left, top, right, bottom);
});
EM_JS(void, endPaint, (int id), { Module.korvelle.endPaint(id); });
EM_JS(double, deviceRatio, (int id), { return Module.korvelle.ratio(id); });
EM_JS(void, drawEllipse, (int id, double left, double top, double width, double height, double pen, int fill,
                          int outline), { Module.korvelle.ellipse(id, left, top, width, height, pen, fill, outline); });
EM_JS(void, drawText, (int id, double left, double top, double width, double height, const char* text, double pixels,
                       int color), {
    Module.korvelle.text(id, left, top, width, height, UTF8ToString(text), pixels, color);
});
EM_JS(void, focusArea, (int id), { Module.korvelle.focusWindow(id); });
EM_JS(void, announceInArea, (int id, const char* text), { Module.korvelle.announce(id, UTF8ToString(text)); });
EM_JS(void, backArea, (int id, int color), { Module.korvelle.backWindow(id, color); });
// 0 light, 1 dark, 2 more contrast, 3 forced colours; then the system's ground, words and selection.
EM_JS(int, appearanceCode, (), { return Module.korvelle.appearance(); });
EM_JS(int, systemColor, (int which), { return Module.korvelle.systemColor(which); });
// The string is allocated on the program's heap, so the C++ caller owns it and has to free it.
EM_JS(char*, languageList, (), {
    const chosen = document.documentElement.dataset.korvelleLanguage;
    return allocateUTF8((chosen ? [chosen] : []).concat(navigator.languages || []).join(','));
});
std::string languages()
{
    char* names = languageList();
    std::string out(names);
    std::free(names);
    return out;
}
// Cuts the text at each separator. For "de,en" the first turn takes 0 to 2 and goes on from 3; the
// second finds no separator, so min turns npos into the size 5, and from becomes 6, which ends the
// loop. A leading or doubled separator gives an empty entry, a trailing one does not, and an empty
// text gives an empty list.
std::vector<std::string> split(const std::string& text, char separator)
{
    std::vector<std::string> out;
    for (std::size_t from = 0; from < text.size();) {
        const std::size_t to = std::min(text.find(separator, from), text.size());
        out.push_back(text.substr(from, to - from));
        from = to + 1;
    }
    return out;
}
EM_JS(void, drawLine, (int id, double x1, double y1, double x2, double y2, double width, int roundEnds, int color), {
    Module.korvelle.line(id, x1, y1, x2, y2, width, roundEnds !== 0, color);
});
EM_JS(void, runSoon, (), { setTimeout(() => Module._korvelle_later(), 0); });
EM_JS(void, endPage, (const char* line), { Module.korvelle.end(UTF8ToString(line)); });

// Writes 13 and 32 as "13,32". An empty list gives an empty text, which makeArea's filter(Boolean)
// turns back into no numbers; without that filter it would be read as the number 0.
template <class List> std::string joined(const List& numbers)
{
    std::string text;
    for (const auto number : numbers)
        text += (text.empty() ? "" : ",") + std::to_string(static_cast<long>(number));
    return text;
}

// Made afresh for each frame, so the scale read in the constructor holds for the whole paint.
class Canvas final : public platform::Canvas {
public:
    explicit Canvas(int id) : id_(id), scale_(deviceRatio(id)) {}
    double scale() const override { return scale_; }
    void ellipse(const platform::DeviceBox& box, double pen, std::optional<Color> fill, Color outline) override
    {
        // -1 stands for no fill.
        drawEllipse(id_, box.left, box.top, box.width, box.height, pen, fill ? static_cast<int>(*fill) : -1, outline);
    }
    void text(const platform::DeviceBox& box, const std::string& text, double pixels, Color color) override
    {
        drawText(id_, box.left, box.top, box.width, box.height, text.c_str(), pixels, color);
    }
    void line(const platform::DeviceLine& l, Color color) override
    {
        drawLine(id_, l.x1, l.y1, l.x2, l.y2, l.width, l.roundEnds, color);
    }

private:
    int id_;
    double scale_;
};

class Window;
// Holds the windows that exist now, entered by the constructor and erased by the destructor.
// Whatever arrives later with a number looks it up here first and is dropped if the window is
// gone.
std::map<int, Window*> windows;
// Counts up and never reuses a number, so a late frame or page call for a destroyed window cannot
// reach a newer one.
int nextId = 1;

class Window final : public platform::Window {
public:
    Window(const platform::WindowSpec& spec, platform::WindowEvents& events)
        : events_(events), id_(nextId++), width_(spec.width), height_(spec.height)
    {
        makeArea(id_, spec.title.c_str(), width_, height_, spec.back, joined(spec.keys.codes).c_str(),
                 joined(spec.keys.characters).c_str());
        windows[id_] = this;
        // A new window starts wholly dirty, which requests its first paint.
        invalidate({0, 0, width_, height_});
    }

    ~Window() override
    {
        windows.erase(id_);
        dropArea(id_);
    }

    void show() override { showArea(id_, 1); }
    void hide() override { showArea(id_, 0); }
    void focus() override { focusArea(id_); }
    void announce(const std::string& text) override { announceInArea(id_, text.c_str()); }
    void backColor(Color ground) override { backArea(id_, ground); }
    // The page has no zoom of its own: the area fills the browser's window, and the browser zooms.
    void zoom(double) override {}
    double largestZoom() override { return 1; }

    void invalidate(const platform::Bounds& area) override
    {
        // Clipped to the client area, so callers may pass more than the window holds; an area
        // wholly outside it leaves nothing and asks for no frame.
        const platform::Bounds clipped{std::max(area.left, 0), std::max(area.top, 0), std::min(area.right, width_),
                                       std::min(area.bottom, height_)};
        if (clipped.left >= clipped.right || clipped.top >= clipped.bottom)
            return;
        // Grows to the box around both areas: {10, 10, 20, 20} and {30, 5, 40, 15} give {10, 5,
        // 40, 20}. An empty dirty_ is replaced rather than joined, since its zeros would stretch
        // the box to the top left corner.
        dirty_ = dirty_.right > dirty_.left
                     ? platform::Bounds{std::min(dirty_.left, clipped.left), std::min(dirty_.top, clipped.top),
                                        std::max(dirty_.right, clipped.right), std::max(dirty_.bottom, clipped.bottom)}
                     : clipped;
        if (!framePending_) {
            framePending_ = true;
            // The callback gets the number, not a pointer to this, because the window may be
            // destroyed before the frame comes.
            emscripten_request_animation_frame(frame, reinterpret_cast<void*>(static_cast<intptr_t>(id_)));
        }
    }

    int id() const { return id_; }
    platform::WindowEvents& events() const { return events_; }

private:
    // One repaint per frame, of the union of what changed since the last.
    static EM_BOOL frame(double, void* data)
    {
        const auto found = windows.find(static_cast<int>(reinterpret_cast<intptr_t>(data)));
        if (found == windows.end())
            return EM_FALSE;
        Window& self = *found->second;
        // The flag and the dirty area are reset before painting, so that an invalidate during
        // paint asks for another frame instead of being lost.
        self.framePending_ = false;
        platform::Bounds dirty = std::exchange(self.dirty_, {});
        // A new device pixel ratio (zoom, another screen) resized the canvas: all of it.
        if (beginPaint(self.id_, dirty.left, dirty.top, dirty.right, dirty.bottom))
            dirty = {0, 0, self.width_, self.height_};
        // Made after beginPaint, which may have resized the canvas for a new ratio, so that the
        // scale matches the canvas drawn on.
        Canvas canvas(self.id_);
        self.events_.paint(canvas, dirty);
        endPaint(self.id_);
        return EM_FALSE;
    }

    platform::WindowEvents& events_;
    int id_, width_, height_;
    platform::Bounds dirty_{};
    bool framePending_ = false;
};

} // namespace

// The cast is unchecked: the window must be one that makeWindow here returned.
int idOf(platform::Window& window) { return static_cast<Window&>(window).id(); }

} // namespace web

namespace platform {

std::unique_ptr<Window> makeWindow(const WindowSpec& spec, WindowEvents& events)
{
    return std::make_unique<web::Window>(spec, events);
}

// Returns at once; the zero timeout lets the page call korvelle_later from its event loop, and
// that runs what was posted.
void post() { web::runSoon(); }

AppearanceAsked appearanceAsked()
{
    // The order has to match the numbers appearanceCode returns, 0 to 3. Light and any other
    // number take the default branch.
    enum { light, dark, moreContrast, forcedColors };
    switch (web::appearanceCode()) {
    case dark: return {Appearance::dark};
    case moreContrast: return {Appearance::highContrast};
    case forcedColors:
        return {Appearance::highContrast, SystemColors{web::systemColor(0), web::systemColor(1), web::systemColor(2)}};
    default: return {Appearance::light};
    }
}

// The page's style follows the same media queries, written at build time from the same table.
void showChrome(const Chrome&) {}

// The language the page chose in its head (its <html lang>), then the browser's own list.
std::vector<std::string> preferredLanguages()
{
    std::vector<std::string> out = web::split(web::languages(), ',');
    // An empty entry, as from a doubled comma, names no language.
    std::erase(out, std::string());
    return out;
}

// The exit code is ignored, as a page has no process status to hand back.
void quit(int)
{
    // A page cannot close itself: the game area gives way to a line that says so.
    web::endPage(tr("The game has ended. Reload the page to start it again.").c_str());
}

} // namespace platform

} // namespace tk

// ---- Calls from the page

extern "C" {

// A press for a window no longer in the map is ignored. The iterator is not used after the event,
// whose handler may destroy the window.
EMSCRIPTEN_KEEPALIVE void korvelle_press(int window, int button, int shift, float x, float y)
{
    const auto found = tk::web::windows.find(window);
    if (found == tk::web::windows.end())
        return;
    found->second->events().mouseDown(static_cast<std::int16_t>(button), static_cast<std::int16_t>(shift), x, y);
}

EMSCRIPTEN_KEEPALIVE void korvelle_key(int window, int code, int shift, int repeat, int character)
{
    const auto found = tk::web::windows.find(window);
    if (found == tk::web::windows.end())
        return;
    // A named key, or else the character it types.
    if (code)
        found->second->events().keyDown(static_cast<std::int16_t>(code), static_cast<std::int16_t>(shift), repeat != 0);
    else
        found->second->events().keyPress(static_cast<char32_t>(character), static_cast<std::int16_t>(shift));
}

// Asks for a box of 65536 by 65536, which invalidate cuts down to the window's own size, so the
// page need not know it.
EMSCRIPTEN_KEEPALIVE void korvelle_repaint(int window)
{
    const auto found = tk::web::windows.find(window);
    if (found != tk::web::windows.end())
        found->second->invalidate({0, 0, 1 << 16, 1 << 16});
}

EMSCRIPTEN_KEEPALIVE void korvelle_later() { tk::platform::runPosted(); }

EMSCRIPTEN_KEEPALIVE void korvelle_appearance() { tk::platform::appearanceChanged(); }
}
