#pragma once
// How a play session reaches the form: through a real Qt window, or through the headless
// toolkit, thousands of sessions a second. The session and its checks are the same.
#include "window/form1.h"

#include <cstdint>
#include <functional>
#include <string>

namespace deliver {

void start(); // once, before the first session
void press(const Form1& form, float x, float y, std::int16_t button, std::int16_t shift);
void click(const tk::CommandButton& button);
// A menu item clicked, and the clock moved on: false where a session cannot do so (through Qt,
// whose clock is the system's, the computer never moves).
bool click(const tk::Menu& item);
bool advance(int milliseconds);
// Who answers every box, as the platform shows it (a carriage return a line break): true for Yes;
// a note's answer is not read.
void answerWith(std::function<bool(const std::string& prompt, const std::string& title)> answerer);
void key(const Form1& form, std::int16_t code, std::int16_t shift, bool repeat);
void type(const Form1& form, char32_t character, std::int16_t shift);
void returnToTheEventLoop(); // where retired windows go and the toolkit's deferred tasks run

} // namespace deliver
