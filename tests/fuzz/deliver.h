#pragma once
// How a play session reaches the form: through a real Qt window, or through the headless
// toolkit, thousands of sessions a second. The session and its checks are the same.
#include "window/form1.h"

#include <cstdint>

namespace deliver {

void start(); // once, before the first session
void press(const Form1& form, float x, float y, std::int16_t button, std::int16_t shift);
void click(const tk::CommandButton& button);
void key(const Form1& form, std::int16_t code, std::int16_t shift, bool repeat);
void type(const Form1& form, char32_t character, std::int16_t shift);
void returnToTheEventLoop(); // where retired windows go and the toolkit's deferred tasks run

} // namespace deliver
