#include "toolkit/application.h"
#include "toolkit/platform.h"
#include "toolkit/web/web.h"

#include <emscripten.h>

namespace tk {

struct Application::Impl {};

Application::Application(int argc, char** argv, const std::string& id)
{
    (void)argc, (void)argv, (void)id; // the page is the program's place and name
    platform::setSessionStore(&web::pageSession());
}

Application::~Application() = default;

int Application::Run()
{
    // The page's own event loop runs from here on; main's frame does not come back.
    emscripten_exit_with_live_runtime();
    return 0;
}

namespace {
EM_JS(void, endWith, (const char* line), { Module.korvelle.end(UTF8ToString(line)); });
} // namespace

// The game area gives way to the line, where the player looks.
void platform::showFatal(const std::string& line, const std::string&) { endWith(line.c_str()); }

} // namespace tk
