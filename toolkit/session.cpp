/*
 * Forwards kept texts to the store the platform registered, and developers' lines to a handler or
 * the standard error stream; with no store set, reads give an empty text and writes do nothing.
 */
#include "toolkit/session.h"
#include "toolkit/fatal.h"
#include "toolkit/platform.h"

#include <cstdio>

namespace tk {

namespace {
platform::SessionStore* store = nullptr;
std::function<void(const std::string&)> logHandler;
} // namespace

void platform::setSessionStore(SessionStore* given) { store = given; }

std::string Kept(const std::string& name) { return store ? store->read(name) : std::string(); }

void Keep(const std::string& name, const std::string& text)
{
    if (store)
        store->write(name, text);
}

bool Keeping() { return store != nullptr; }

void Log(const std::string& line)
{
    // A handler replaces the stream and gets the bare line, without what detail::named makes of
    // it.
    if (logHandler) {
        logHandler(line);
        return;
    }
    std::fprintf(stderr, "%s\n", detail::named(line).c_str());
    std::fflush(stderr);
}

void OnLog(std::function<void(const std::string&)> handler) { logHandler = std::move(handler); }

} // namespace tk
