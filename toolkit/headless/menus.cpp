// The headless platform's menus: recorded as they stand, clicked by the tests.
#include "toolkit/access.h"
#include "toolkit/headless/headless.h"
#include "toolkit/headless/menus.h"

#include <algorithm>
#include <utility>

namespace tk {

namespace headless {

namespace {

class MenuItem;
// Pointers only: the constructor adds an item and the destructor takes it out, so the list owns
// nothing.
std::vector<MenuItem*> items; // every live one, in the order made

class MenuItem final : public platform::MenuItem {
public:
    MenuItem(const platform::Window& window, MenuItem* parent, const platform::MenuSpec& spec)
        : window(&window), parent(parent)
    {
        // state.parent stays -1 here, since a place in the list depends on which items are alive;
        // menus() works it out at each call.
        state.spec = spec;
        state.caption = spec.caption;
        state.checked = spec.checked;
        state.enabled = spec.enabled;
        items.push_back(this);
    }
    ~MenuItem() override
    {
        // Items below this one may outlive it. Their parent is cleared so that click(), which
        // walks up the parents, does not follow a dead pointer.
        std::erase(items, this);
        for (MenuItem* item : items)
            if (item->parent == this)
                item->parent = nullptr;
    }
    void caption(const std::string& text) override { state.caption = text; }
    void checked(bool on) override { state.checked = on; }
    void enabled(bool on) override { state.enabled = on; }
    void onClick(std::function<void()> handler) override { clicked = std::move(handler); }

    const platform::Window* window;
    MenuItem* parent;
    MenuState state;
    std::function<void()> clicked;
};

} // namespace

void orphanMenus(const platform::Window& window)
{
    // The address may be reused by a later window, whose list would otherwise take in these items.
    for (MenuItem* item : items)
        if (item->window == &window)
            item->window = nullptr;
}

std::vector<MenuState> menus(const Form& form)
{
    const platform::Window* window = detail::Access::platformWindow(form);
    std::vector<MenuState> found;
    std::vector<const MenuItem*> order;
    for (const MenuItem* item : items) {
        // Without the test for null, a form with no window would match the orphaned items, whose
        // window is null too.
        if (!window || item->window != window)
            continue;
        MenuState state = item->state;
        // Places count within this form's items, not within all the live ones. For a menu followed
        // by its two items, the parents come out as -1, 0, 0. A null parent is not in order, so it
        // gives -1.
        const auto parent = std::find(order.begin(), order.end(), item->parent);
        state.parent = parent == order.end() ? -1 : static_cast<int>(parent - order.begin());
        order.push_back(item);
        found.push_back(state);
    }
    return found;
}

void click(const Menu& menu)
{
    // The cast holds because makeMenuItem below makes the platform's items as this class.
    const auto& item = static_cast<const MenuItem&>(detail::Access::menuItem(menu));
    for (const MenuItem* open = &item; open; open = open->parent)
        if (!open->state.enabled)
            return; // a person cannot reach it
    if (item.clicked) {
        const std::function<void()> handler = item.clicked; // the handler may drop the menu
        handler();
    }
}

} // namespace headless

std::unique_ptr<platform::MenuItem> platform::makeMenuItem(Window& window, MenuItem* parent, const MenuSpec& spec)
{
    return std::make_unique<headless::MenuItem>(window, static_cast<headless::MenuItem*>(parent), spec);
}

} // namespace tk
