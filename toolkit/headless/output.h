#pragma once
// For the build's tools that run the game here (the page's first frame, the guide's pictures):
// a file of their output, written whole.
#include <fstream>
#include <string>

namespace tk::headless {

inline bool writeOutput(const std::string& path, const std::string& text)
{
    std::ofstream out(path);
    out << text;
    return static_cast<bool>(out);
}

} // namespace tk::headless
