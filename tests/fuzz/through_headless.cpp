// Play sessions through the headless toolkit: no window system at all.
#include "tests/fuzz/deliver.h"
#include "toolkit/headless/headless.h"

namespace deliver {

void start() {}

void press(const Form1& form, float x, float y, std::int16_t button, std::int16_t shift)
{
    tk::headless::press(form, x, y, button, shift);
    tk::headless::clear(); // what would be drawn is not the session's business
}

void click(const tk::CommandButton& button) { tk::headless::click(button); }

void returnToTheEventLoop() { tk::headless::runPosted(); }

} // namespace deliver
