#pragma once
#include "toolkit/color.h"

#include <cstdint>
#include <string>
#include <vector>

namespace tk {

namespace detail {
class FormWindow;

// A control of a form's design: built each time the form loads, dropped when it unloads.
class Designed {
public:
    virtual ~Designed() = default;
    virtual void build(FormWindow& window) = 0;
    virtual void drop() = 0;
};

// Ends the program on a misuse of the toolkit, with one line naming what was misused.
[[noreturn]] void misuse(const std::string& what);
} // namespace detail

struct FormDesign {
    std::string Caption;
    int ClientWidth = 0, ClientHeight = 0;
    Color BackColor = RGB(255, 255, 255);
};

// Mouse buttons and modifier keys as MouseDown reports them.
enum : std::int16_t { vbLeftButton = 1, vbRightButton = 2, vbMiddleButton = 4 };
enum : std::int16_t { vbShiftMask = 1, vbCtrlMask = 2, vbAltMask = 4 };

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

    virtual void Form_Load() {}
    virtual void Form_MouseDown(std::int16_t Button, std::int16_t Shift, float X, float Y)
    {
        (void)Button, (void)Shift, (void)X, (void)Y;
    }

    detail::FormWindow* window() const { return window_; }

    // Controls declared as members of a form register themselves here, in design order.
    void adopt(detail::Designed& control) { controls_.push_back(&control); }

private:
    FormDesign design_;
    std::vector<detail::Designed*> controls_;
    detail::FormWindow* window_ = nullptr;
};

} // namespace tk
