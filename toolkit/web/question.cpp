#include "toolkit/platform.h"

#include <emscripten.h>

namespace tk {

namespace {
// A modal dialog on the page; the C++ caller waits for its answer through Asyncify.
EM_ASYNC_JS(int, askOnPage, (const char* prompt, const char* title, int yesNo), {
    return (await Module.korvelle.ask(UTF8ToString(prompt), UTF8ToString(title), yesNo !== 0)) ? 1 : 0;
});
} // namespace

bool platform::ask(const std::string& prompt, const std::string& title, Buttons buttons)
{
    return askOnPage(prompt.c_str(), title.c_str(), buttons == Buttons::yesNo) != 0;
}

} // namespace tk
