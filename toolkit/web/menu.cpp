#include "toolkit/web/web.h"

#include <emscripten.h>

#include <functional>
#include <map>
#include <string>

namespace tk {

namespace {
// The page shows a window's menus as a bar of real controls beside its game area.
// Its shortcut as the page shows it in the control's tooltip, and names it for screen readers.
EM_JS(void, makeOnPage, (int window, int id, int parent, const char* caption, int kind, int checked, int enabled,
                         int shift, int key, int keypad, const char* shown, const char* named), {
    Module.korvelle.makeMenu(window, id, parent, UTF8ToString(caption), kind, checked !== 0, enabled !== 0, shift, key,
                             keypad, UTF8ToString(shown), UTF8ToString(named));
});
EM_JS(void, dropOnPage, (int id), { Module.korvelle.dropMenu(id); });
EM_JS(void, captionOnPage, (int id, const char* caption), { Module.korvelle.captionMenu(id, UTF8ToString(caption)); });
EM_JS(void, checkOnPage, (int id, int on), { Module.korvelle.checkMenu(id, on !== 0); });
EM_JS(void, enableOnPage, (int id, int on), { Module.korvelle.enableMenu(id, on !== 0); });

class Item;
std::map<int, Item*> items; // by their numbers in page.js
int lastId = 0;

class Item final : public platform::MenuItem {
public:
    Item(int window, const Item* parent, const platform::MenuSpec& spec) : id_(++lastId)
    {
        items[id_] = this;
        if (!onAPage(spec.role))
            return; // a page cannot close its tab, and the browser zooms it: no control, and so no click
        makeOnPage(window, id_, parent ? parent->id_ : 0, spec.caption.c_str(), static_cast<int>(spec.kind),
                   spec.checked, spec.enabled, spec.shortcut.shift, spec.shortcut.key, spec.keypad.key,
                   shortcutText(spec.shortcut).c_str(), shortcutText(spec.shortcut, true).c_str());
    }
    ~Item() override
    {
        items.erase(id_);
        dropOnPage(id_);
    }
    void caption(const std::string& text) override { captionOnPage(id_, text.c_str()); }
    void checked(bool on) override { checkOnPage(id_, on); }
    void enabled(bool on) override { enableOnPage(id_, on); }
    void onClick(std::function<void()> handler) override { clicked = std::move(handler); }

    std::function<void()> clicked;

private:
    int id_;
};
} // namespace

std::unique_ptr<platform::MenuItem> platform::makeMenuItem(Window& window, MenuItem* parent, const MenuSpec& spec)
{
    return std::make_unique<Item>(web::idOf(window), static_cast<const Item*>(parent), spec);
}

} // namespace tk

// A control of the bar used, or its shortcut pressed on the game area.
extern "C" EMSCRIPTEN_KEEPALIVE void korvelle_menu(int id)
{
    const auto found = tk::items.find(id);
    if (found == tk::items.end())
        return;
    const std::function<void()> clicked = found->second->clicked; // it may unload the form
    if (clicked)
        clicked();
}
