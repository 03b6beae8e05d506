/*
 * Builds the one line of a fatal end, putting the program's name in front once one is set, prints
 * and shows it, and ends the process with the given status.
 */
#include "toolkit/fatal.h"
#include "toolkit/platform.h"
#include "toolkit/program_name.h"

#include <cstdio>
#include <cstdlib>
#include <utility>

namespace tk {

namespace {
std::string programName, programTitle;
} // namespace

void NameProgram(std::string name, std::string title)
{
    programName = std::move(name);
    programTitle = std::move(title);
}

std::string detail::named(const std::string& what) { return programName.empty() ? what : programName + ": " + what; }

void platform::fatal(FatalStatus status, const std::string& what)
{
    const std::string line = detail::named(what);
    std::fprintf(stderr, "%s\n", line.c_str());
    // _Exit may leave buffered output unwritten, so the line is pushed out first.
    std::fflush(stderr);
    showFatal(line, programTitle);
    std::_Exit(status); // at once: a clean-up could print after the one line, or fail again
}

void detail::misuse(const std::string& what) { platform::fatal(platform::misuseFailure, what); }

} // namespace tk
