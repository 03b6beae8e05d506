#pragma once
// What lies behind a form and its text controls, for the toolkit itself and for tests: none
// of it is part of the toolkit's API.
#include "toolkit/controls.h"
#include "toolkit/form.h"
#include "toolkit/form_window.h"
#include "toolkit/menu.h"

namespace tk::detail {

struct Access {
    static platform::Text& text(const TextControl& control) { return *control.platformText_; }
    static FormWindow& window(const TextControl& control) { return control.window_; }
    static FormWindow* window(const Form& form) { return form.window_; }
    static platform::MenuItem& menuItem(const Menu& menu) { return *menu.platformItem_; }
    // The platform's window of a loaded form, or null.
    static platform::Window* platformWindow(const Form& form)
    {
        return form.window_ ? &form.window_->platformWindow() : nullptr;
    }
};

} // namespace tk::detail
