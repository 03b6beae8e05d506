#include "toolkit/platform.h"

#include <emscripten.h>

namespace tk {

namespace {
// A modal dialog on the page; the C++ caller waits for its answer through Asyncify.
EM_ASYNC_JS(int, ask, (const char* prompt, const char* title), {
    return (await Module.korvelle.ask(UTF8ToString(prompt), UTF8ToString(title))) ? 1 : 0;
});
} // namespace

bool platform::askYesNo(const std::string& prompt, const std::string& title)
{
    return ask(prompt.c_str(), title.c_str()) != 0;
}

} // namespace tk
