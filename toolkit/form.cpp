/*
 * Loads, zooms and unloads a form, and runs the window behind it. Show makes the FormWindow,
 * builds the controls into it and then calls Form_Load; shapes and lines link themselves into the
 * window's stacking list, which paint walks from back to front. Platform input comes in through
 * FormWindow and reaches the form only while form_ is set and End has not run. Unload retires the
 * window before dropping the controls, and the window object itself is deleted later.
 */
#include "toolkit/form.h"
#include "toolkit/dialogs.h"
#include "toolkit/form_window.h"
#include "toolkit/later_queue.h"

#include <algorithm>
#include <iterator>
#include <utility>

namespace tk {

namespace {
constexpr int zoomSteps[] = {100, 125, 150, 200, 250, 300}; // percent
} // namespace

namespace detail {

// Right and bottom lie outside a box, so boxes that only touch do not meet: one ending at 10 and
// one starting at 10 share no pixel.
bool intersects(const Bounds& a, const Bounds& b)
{
    return a.left < b.right && b.left < a.right && a.top < b.bottom && b.top < a.bottom;
}

FormWindow::FormWindow(Form& form, const FormDesign& design, const Keys& keys, bool menuBar, double zoom)
    : form_(&form), design_(design),
      platformWindow_(platform::makeWindow({design.Caption, design.ClientWidth, design.ClientHeight,
                                            shown(design.BackColor, Role::ground), keys, menuBar, zoom},
                                           *this))
{
    follow(*this);
}

FormWindow::~FormWindow() { stopFollowing(*this); }

void FormWindow::restyle()
{
    // Calls form_ unchecked further down, which holds because retire stops following before it
    // clears form_.
    platformWindow_->backColor(shown(design_.BackColor, Role::ground));
    update({0, 0, design_.ClientWidth, design_.ClientHeight});
    if (!Ended()) // no event of the form's after End
        form_->Form_AppearanceChanged();
}

void FormWindow::enter(Drawn& element)
{
    // Expects an element with no links. In an empty list it becomes both back_ and front_.
    element.above_ = back_;
    (back_ ? back_->below_ : front_) = &element;
    back_ = &element;
}

void FormWindow::leave(Drawn& element)
{
    // Only the front element of the list has no above_, so any other element without one is
    // unlinked. Elements destroyed after retire come through here.
    if (!element.above_ && front_ != &element)
        return; // not in the order: the window has retired
    (element.below_ ? element.below_->above_ : back_) = element.above_;
    (element.above_ ? element.above_->below_ : front_) = element.below_;
    // Cleared links let a second leave be recognised and let enter set above_ alone.
    element.below_ = element.above_ = nullptr;
}

void FormWindow::toFront(Drawn& element)
{
    leave(element);
    element.below_ = front_;
    (front_ ? front_->above_ : back_) = &element;
    front_ = &element;
    if (element.Visible())
        update(element);
}

void FormWindow::toBack(Drawn& element)
{
    leave(element);
    enter(element);
    if (element.Visible())
        update(element);
}

void FormWindow::update(const Bounds& area)
{
    if (form_)
        platformWindow_->invalidate(area);
}

void FormWindow::update(const Drawn& element)
{
    if (form_)
        platformWindow_->invalidate(element.bounds());
}

std::vector<const Drawn*> FormWindow::stack() const
{
    std::vector<const Drawn*> order;
    for (const Drawn* element = back_; element; element = element->above_)
        order.push_back(element);
    return order;
}

void FormWindow::retire()
{
    stopFollowing(*this);
    form_ = nullptr;
    // Each leave moves back_ up to the next element, until the list is empty and no element still
    // links to a neighbour.
    while (back_)
        leave(*back_);
    platformWindow_->hide();
    // The object must outlive this call: the controls dropped next still call update and leave on
    // it.
    later([this] { delete this; });
}

void FormWindow::paint(platform::Canvas& canvas, const Bounds& dirty)
{
    for (const Drawn* element = back_; element; element = element->above_)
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
    // Closing the window ends the whole program rather than unloading the form; a retired window
    // ignores it.
    if (form_)
        End();
}

} // namespace detail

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
        window_ = new detail::FormWindow(*this, design_, keys_, menuBar, zoom_ / 100.0);
        // The menus first: on Windows the window is made with its bar whole, and its frame laid
        // out once.
        for (const bool menus : {true, false})
            for (detail::Designed* control : controls_)
                if (control->isMenu() == menus)
                    control->build(*window_);
        // Runs with window_ set and every designed control built, but before the window is shown,
        // so it can place and change controls unseen.
        Form_Load();
    }
    window_->show();
}

void Form::Unload()
{
    if (!window_)
        return;
    // Retired first, and so hidden: its controls' going has nothing left to repaint.
    detail::FormWindow& leaving = *std::exchange(window_, nullptr);
    // window_ is already null here, so Loaded is false and a nested Unload returns at once while
    // the controls go.
    leaving.retire();
    for (detail::Designed* control : controls_)
        control->drop();
}

void Form::ZoomIn()
{
    if (!window_)
        return;
    const double largest = window_->platformWindow().largestZoom();
    const auto next = std::find_if(std::begin(zoomSteps), std::end(zoomSteps), [&](int step) { return step > zoom_; });
    // With zoom_ at 125 and a largest zoom of 1.6, the next step 150 passes; from 150, the step
    // 200 exceeds 160 and nothing happens. The small tolerance keeps a step equal to the limit
    // from being lost to rounding.
    if (next != std::end(zoomSteps) && *next <= largest * 100 + 1e-6)
        zoomTo(*next);
}

void Form::ZoomOut()
{
    // Searched from the largest step down, so 200 finds 150; at 100 no step is smaller and the
    // zoom stays.
    const auto below = std::find_if(std::rbegin(zoomSteps), std::rend(zoomSteps), [&](int step) { return step < zoom_; });
    if (below != std::rend(zoomSteps))
        zoomTo(*below);
}

void Form::ActualSize() { zoomTo(zoomSteps[0]); }

void Form::zoomTo(int percent)
{
    if (!window_ || percent == zoom_)
        return;
    zoom_ = percent;
    window_->platformWindow().zoom(percent / 100.0);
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
