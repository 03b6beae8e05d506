#pragma once
#include "toolkit/plain.h"

#include <memory>
#include <string>

namespace tk {

// The toolkit for one program run: opens the display, then runs events until End (in a
// browser, Run hands them to the page for good).
class Application {
public:
    // Ends the program with a one-line message when there is no display to open. The id
    // names the program to the desktop (Wayland's app id; Windows goes by the program's file).
    Application(int argc, char** argv, const std::string& id = {});
    ~Application();
    // Runs events; the program's built-in icon goes on its windows once they are on their way.
    int Run();

private:
    struct Impl;
    std::unique_ptr<Impl> impl_;
};

// The start of the page's worker program, which has no window and no Application: it does the
// jobs the program's Worker controls give it with this work, one at a time, until the page goes.
// On the page alone.
int ServeJobs(Work work);

} // namespace tk
