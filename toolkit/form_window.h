#pragma once
// A loaded form's window: the stacking list of its shapes and lines, painted first to last,
// and the platform window that shows it. Only the toolkit and tests include this header.
#include "toolkit/controls.h"
#include "toolkit/form.h"
#include "toolkit/platform.h"

#include <memory>
#include <vector>

namespace tk::detail {

bool intersects(const Bounds& a, const Bounds& b);

class FormWindow;
// The loaded windows, which show the appearance the system asks for as it changes.
void follow(FormWindow& window);
void stopFollowing(FormWindow& window);

class FormWindow final : platform::WindowEvents {
public:
    FormWindow(Form& form, const FormDesign& design, const Keys& keys, bool menuBar, double zoom);
    ~FormWindow();

    // The stacking order, drawn from the back: a new element enters at the back. Each element
    // links to its neighbours, so that loading and unloading a board's hundred and forty stay
    // linear.
    void enter(Drawn& element);
    void leave(Drawn& element);
    void toFront(Drawn& element);
    void toBack(Drawn& element);
    std::vector<const Drawn*> stack() const; // back to front, for tests
    // The menu items, in the order of the design.
    std::vector<Menu*>& menus() { return menus_; }

    // Repaints an area, or where an element is; nothing once the window has retired.
    void update(const Bounds& area);
    void update(const Drawn& element);
    // Input reaches the form only while it is loaded here and the program has not ended.
    bool takesInput() const;
    void show() { platformWindow_->show(); }
    platform::Window& platformWindow() const { return *platformWindow_; }

    // Hides the window now and deletes it once control is back in the event loop, since an
    // unload can come from inside one of this window's own events.
    void retire();
    // Shows the appearance the system asks for now, all of it, and tells the form.
    void restyle();

private:
    void paint(platform::Canvas& canvas, const Bounds& dirty) override;
    void mouseDown(std::int16_t button, std::int16_t shift, float x, float y) override;
    void keyDown(std::int16_t code, std::int16_t shift, bool repeat) override;
    void keyPress(char32_t character, std::int16_t shift) override;
    void close() override;

    Form* form_;
    FormDesign design_;
    Drawn* back_ = nullptr;
    Drawn* front_ = nullptr;
    std::vector<Menu*> menus_;
    std::unique_ptr<platform::Window> platformWindow_;
};

} // namespace tk::detail
