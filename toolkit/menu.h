#pragma once
#include "toolkit/plain.h"

#include <functional>
#include <memory>
#include <string>

namespace tk {

namespace detail {
class FormWindow;
struct Access;
} // namespace detail
namespace platform {
class MenuItem;
} // namespace platform

struct MenuDesign {
    std::string Caption{}; // "&" before the access key's letter, "&&" for an ampersand
    int Level = 0;       // 0: on the menu bar; 1: in the menu of the nearest item above it at level 0
    tk::Shortcut Shortcut{};
    MenuKind Kind = MenuKind::command;
    bool Checked = false;
    bool Enabled = true;
    MenuRole Role = MenuRole::none;
};

// An item of the form's menu bar, or of the menu of an item above it; a form with one has a
// menu bar above its client area. A check item turns its Checked over before its Click; a
// choice item checks itself and unchecks the choice items next to it in its menu, up to a
// separator, a heading or an item of another kind. Separators and headings are in a menu, never
// on the bar, and take no click, no shortcut and no access key; a separator has no caption. A click
// reaches its handler as a press reaches the form: while the form is loaded and the program
// runs, and never while a question is open.
class Menu final {
public:
    using Design = MenuDesign;
    Menu(detail::FormWindow& window, const Design& design);
    Menu(const Menu&) = delete;
    Menu& operator=(const Menu&) = delete;
    ~Menu();

    const std::string& Caption() const { return now_.Caption; }
    void Caption(const std::string& caption);
    bool Checked() const { return now_.Checked; }
    void Checked(bool checked);
    bool Enabled() const { return now_.Enabled; }
    void Enabled(bool enabled);
    void OnClick(std::function<void()> handler) { handler_ = std::move(handler); }

private:
    void clicked();

    detail::FormWindow& window_;
    Design now_;
    Menu* parent_ = nullptr;
    friend struct detail::Access;
    std::function<void()> handler_;
    std::unique_ptr<platform::MenuItem> platformItem_;
};

} // namespace tk
