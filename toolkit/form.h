#pragma once
#include "toolkit/appearance.h"
#include "toolkit/plain.h"

#include <cstdint>
#include <string>
#include <utility>
#include <vector>

namespace tk {

class Menu;

namespace detail {
class FormWindow;
struct Access;

// A control of a form's design: built each time the form loads, dropped when it unloads.
class Designed {
public:
    virtual ~Designed() = default;
    virtual void build(FormWindow& window) = 0;
    virtual void drop() = 0;
    virtual bool isMenu() const { return false; }
};
} // namespace detail

struct FormDesign {
    std::string Caption;
    int ClientWidth = 0, ClientHeight = 0;
    Color BackColor = WindowBackground;
};

// A top-level window built from its design. Show loads it (design-time controls, then
// Form_Load) and shows it; Unload closes it with every control, created ones included.
class Form {
public:
    explicit Form(FormDesign design);
    Form(const Form&) = delete;
    Form& operator=(const Form&) = delete;
    virtual ~Form();

    void Show();
    void Unload();
    bool Loaded() const { return window_ != nullptr; }
    // Takes the keyboard focus from the form's controls, so that keys reach the form itself.
    void SetFocus();
    // Tells a screen reader this text, once, without moving the focus.
    void Announce(const std::string& text);
    // The keys the form handles, from the next load on: where keys have other uses (a page
    // scrolls on Space and the arrows), these are left to the form alone.
    void HandlesKeys(Keys keys) { keys_ = std::move(keys); }
    // The whole client area drawn larger, as a screen of a higher density draws it, in steps
    // from 100 to 300 percent as far as the screen's work area holds it; places, presses and
    // the layout keep their logical pixels. A zoom lasts through Unload and Show, until the
    // program ends. Nothing happens while the form is not loaded.
    void ZoomIn();
    void ZoomOut();
    void ActualSize();
    int Zoom() const { return zoom_; } // percent

    virtual void Form_Load() {}
    virtual void Form_MouseDown(std::int16_t Button, std::int16_t Shift, float X, float Y)
    {
        (void)Button, (void)Shift, (void)X, (void)Y;
    }
    // A named key (a vbKey code) going down, or repeating while held.
    virtual void Form_KeyDown(std::int16_t KeyCode, std::int16_t Shift, bool Repeat)
    {
        (void)KeyCode, (void)Shift, (void)Repeat;
    }
    // A character typed, whatever the keyboard's layout.
    virtual void Form_KeyPress(char32_t Character, std::int16_t Shift) { (void)Character, (void)Shift; }
    // The system asks for another appearance (CurrentAppearance), which the window shows already.
    virtual void Form_AppearanceChanged() {}

    // Controls declared as members of a form register themselves here, in design order.
    void adopt(detail::Designed& control) { controls_.push_back(&control); }

private:
    void zoomTo(int percent);

    FormDesign design_;
    Keys keys_;
    int zoom_ = 100;
    std::vector<detail::Designed*> controls_;
    detail::FormWindow* window_ = nullptr;
    friend struct detail::Access;
};

} // namespace tk
