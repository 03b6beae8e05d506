// The page's worker program: it does the page's jobs with the program's work, off the page's
// main thread. Its JavaScript side, job_server.js, takes the jobs in and sends the results back.
#include "toolkit/application.h"

#include <emscripten.h>

#include <string>

namespace {
tk::Work work = nullptr;
std::string result; // kept until the JavaScript side has read it
} // namespace

// The runtime stays once main returns, and the jobs come to korvelle_work.
int tk::ServeJobs(Work given)
{
    work = given;
    return 0;
}

extern "C" EMSCRIPTEN_KEEPALIVE const char* korvelle_work(const char* job)
{
    result = work ? work(job) : std::string();
    return result.c_str();
}
