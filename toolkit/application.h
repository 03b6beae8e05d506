#pragma once
#include <memory>

namespace tk {

// The toolkit for one program run: opens the display, then runs events until End or until
// the last window is closed.
class Application {
public:
    // Ends the program with a one-line message when there is no display to open.
    Application(int argc, char** argv);
    ~Application();
    int Run();

private:
    struct Impl;
    std::unique_ptr<Impl> impl_;
};

} // namespace tk
