/*
 * Makes labels and push buttons as controls on the page, which C++ and JavaScript both know by a
 * number. Calls on a control go out with its number through the page's functions; a click comes
 * back to korvelle_click with the number, which is looked up in a shared map and passed to the
 * control's handler. The constructor enters a control in that map and the destructor takes it out.
 */
#include "toolkit/web/web.h"

#include <emscripten.h>

#include <map>

namespace tk {

namespace web {

namespace {

EM_JS(void, makeControl, (int window, int id, int button, int pixels), {
    Module.korvelle.makeText(window, id, button, pixels);
});
EM_JS(void, dropControl, (int id), { Module.korvelle.dropText(id); });
EM_JS(void, placeControl, (int id, int left, int top, int width, int height), {
    Module.korvelle.placeText(id, left, top, width, height);
});
EM_JS(void, captionControl, (int id, const char* text), { Module.korvelle.captionText(id, UTF8ToString(text)); });
EM_JS(void, colourControl, (int id, int color, int shade), { Module.korvelle.colourText(id, color, shade); });
EM_JS(void, showControl, (int id, int shown), { Module.korvelle.showText(id, shown); });

class Text;
// Borrowed pointers: makeText's caller owns the controls, and each removes its own entry before it
// goes.
std::map<int, Text*> texts;
// Counted up and not reused, so a late click cannot reach a newer control.
int nextId = 1;

// A label is a <div>, a push button a <button>: real text, focusable, read by screen readers.
class Text final : public platform::Text {
public:
    Text(platform::Window& window, const platform::TextSpec& spec) : id_(nextId++)
    {
        makeControl(idOf(window), id_, spec.kind == platform::TextKind::button, spec.fontPixels);
        texts[id_] = this;
    }
    ~Text() override
    {
        texts.erase(id_);
        dropControl(id_);
    }
    void place(int left, int top, int width, int height) override { placeControl(id_, left, top, width, height); }
    void caption(const std::string& text) override { captionControl(id_, text.c_str()); }
    void backColor(Color color, Color shade) override { colourControl(id_, color, shade); }
    void visible(bool shown) override { showControl(id_, shown); }
    void onClick(std::function<void()> handler) override { click_ = std::move(handler); }

    void clicked() const
    {
        if (!click_)
            return;
        const std::function<void()> handler = click_; // the handler may drop this control
        handler();
    }

private:
    int id_;
    std::function<void()> click_;
};

} // namespace

} // namespace web

namespace platform {

std::unique_ptr<Text> makeText(Window& window, const TextSpec& spec)
{
    return std::make_unique<web::Text>(window, spec);
}

} // namespace platform

} // namespace tk

extern "C" EMSCRIPTEN_KEEPALIVE void korvelle_click(int control)
{
    // A number no longer in the map belongs to a control already dropped, and its click is
    // ignored.
    const auto found = tk::web::texts.find(control);
    if (found != tk::web::texts.end())
        found->second->clicked();
}
