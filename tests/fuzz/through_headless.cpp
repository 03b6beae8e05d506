// Play sessions through the headless toolkit: no window system at all.
#include "tests/fuzz/deliver.h"
#include "toolkit/headless/headless.h"

namespace deliver {

// Passes a session's steps straight to the headless toolkit, which needs no setting up. Steps that
// may redraw the form then clear the toolkit's record, so a long session does not pile up calls
// that nobody reads.
void start() {}

void press(const Form1& form, float x, float y, std::int16_t button, std::int16_t shift)
{
    tk::headless::press(form, x, y, button, shift);
    tk::headless::clear(); // what would be drawn is not the session's business
}

void click(const tk::CommandButton& button) { tk::headless::click(button); }

bool click(const tk::Menu& item)
{
    tk::headless::click(item);
    tk::headless::clear();
    // True tells the caller that the step was delivered; the Qt counterparts for menus and time
    // return false and do nothing.
    return true;
}

void answerWith(std::function<bool(const std::string& prompt, const std::string& title)> answerer)
{
    tk::headless::answerWith(std::move(answerer));
}

bool advance(int milliseconds)
{
    tk::headless::advance(milliseconds);
    tk::headless::clear();
    return true;
}

void key(const Form1& form, std::int16_t code, std::int16_t shift, bool repeat)
{
    tk::headless::keyDown(form, code, shift, repeat);
    tk::headless::clear();
}

void type(const Form1& form, char32_t character, std::int16_t shift)
{
    tk::headless::keyPress(form, character, shift);
    tk::headless::clear();
}

void returnToTheEventLoop() { tk::headless::runPosted(); }

} // namespace deliver
