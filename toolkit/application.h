#pragma once
#include <memory>
#include <string>

namespace tk {

// The toolkit for one program run: opens the display, then runs events until End (in a
// browser, Run hands them to the page for good).
class Application {
public:
    // Ends the program with a one-line message when there is no display to open. The id
    // names the program to the desktop (Wayland's app id, Windows' application id).
    Application(int argc, char** argv, const std::string& id = {});
    ~Application();
    // Runs events; the program's built-in icon goes on its windows once they are on their way.
    int Run();

private:
    struct Impl;
    std::unique_ptr<Impl> impl_;
};

} // namespace tk
