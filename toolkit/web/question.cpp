#include "toolkit/dialogs.h"
#include "toolkit/web/web.h"

#include <emscripten.h>

namespace tk {

namespace {
// A modal dialog on the page; the C++ caller waits for its answer through Asyncify.
EM_ASYNC_JS(int, ask, (const char* prompt, const char* title), {
    return await Module.korvelle.ask(UTF8ToString(prompt), UTF8ToString(title));
});
} // namespace

bool platform::askYesNo(const std::string& prompt, const std::string& title)
{
    return ask(prompt.c_str(), title.c_str()) == vbYes;
}

} // namespace tk
