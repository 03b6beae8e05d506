#include "toolkit/form.h"
#include "toolkit/dialogs.h"
#include "toolkit/form_window.h"
#include "toolkit/later_queue.h"

#include <algorithm>
#include <utility>

namespace tk {

namespace detail {

bool intersects(const Bounds& a, const Bounds& b)
{
    return a.left < b.right && b.left < a.right && a.top < b.bottom && b.top < a.bottom;
}

FormWindow::FormWindow(Form& form, const FormDesign& design, const Keys& keys, bool menuBar)
    : form_(&form),
      platformWindow_(platform::makeWindow(
          {design.Caption, design.ClientWidth, design.ClientHeight, design.BackColor, keys, menuBar}, *this))
{
}

void FormWindow::enter(Drawn& element) { stack_.insert(stack_.begin(), &element); }

// Found, not swept: an element is in the list once, and most often near its back, where it entered.
void FormWindow::leave(Drawn& element)
{
    if (const auto at = std::find(stack_.begin(), stack_.end(), &element); at != stack_.end())
        stack_.erase(at);
}

void FormWindow::toFront(Drawn& element)
{
    leave(element);
    stack_.push_back(&element);
    if (element.Visible())
        update(element.bounds());
}

void FormWindow::toBack(Drawn& element)
{
    leave(element);
    stack_.insert(stack_.begin(), &element);
    if (element.Visible())
        update(element.bounds());
}

void FormWindow::retire()
{
    form_ = nullptr;
    stack_.clear();
    platformWindow_->hide();
    later([this] { delete this; });
}

void FormWindow::paint(platform::Canvas& canvas, const Bounds& dirty)
{
    for (const Drawn* element : stack_)
        if (element->Visible() && intersects(dirty, element->bounds()))
            element->paint(canvas);
}

bool FormWindow::takesInput() const { return form_ && !Ended(); }

void FormWindow::mouseDown(std::int16_t button, std::int16_t shift, float x, float y)
{
    if (takesInput())
        form_->Form_MouseDown(button, shift, x, y);
}

void FormWindow::keyDown(std::int16_t code, std::int16_t shift, bool repeat)
{
    if (takesInput())
        form_->Form_KeyDown(code, shift, repeat);
}

void FormWindow::keyPress(char32_t character, std::int16_t shift)
{
    if (takesInput())
        form_->Form_KeyPress(character, shift);
}

void FormWindow::close()
{
    if (form_)
        End();
}

} // namespace detail

bool PrefersMoreContrast() { return platform::prefersMoreContrast(); }

Form::Form(FormDesign design) : design_(std::move(design)) {}

Form::~Form()
{
    // The controls are members of the derived form and are already gone.
    delete window_;
}

void Form::Show()
{
    if (!window_) {
        const bool menuBar = std::any_of(controls_.begin(), controls_.end(), [](auto* c) { return c->isMenu(); });
        window_ = new detail::FormWindow(*this, design_, keys_, menuBar);
        for (detail::Designed* control : controls_)
            control->build(*window_);
        Form_Load();
    }
    window_->show();
}

void Form::Unload()
{
    if (!window_)
        return;
    for (detail::Designed* control : controls_)
        control->drop();
    std::exchange(window_, nullptr)->retire();
}

void Form::SetFocus()
{
    if (window_)
        window_->platformWindow().focus();
}

void Form::Announce(const std::string& text)
{
    if (window_)
        window_->platformWindow().announce(text);
}

} // namespace tk
