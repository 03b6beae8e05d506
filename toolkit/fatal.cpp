#include "toolkit/fatal.h"
#include "toolkit/platform.h"

#include <cstdio>
#include <cstdlib>

namespace tk::detail {

void fatal(FatalStatus status, const std::string& what)
{
    const std::string line = std::string(programName) + ": " + what;
    std::fprintf(stderr, "%s\n", line.c_str());
    std::fflush(stderr);
    platform::showFatal(line);
    std::_Exit(status); // at once: a clean-up could print after the one line, or fail again
}

void misuse(const std::string& what) { fatal(misuseFailure, what); }

} // namespace tk::detail
