#pragma once
// What a program keeps for the session of its page, and the lines it leaves for its developers.
#include <functional>
#include <string>

namespace tk {

// Text kept under a name for the session of the program's page: the browser keeps it as long as
// the tab, through reloads, and may copy it into a tab duplicated or reopened. A desktop program
// keeps nothing (closing its window ends what it was doing) and reads nothing back.
std::string Kept(const std::string& name);
// Keeps the text under the name; an empty text forgets what was kept there.
void Keep(const std::string& name, const std::string& text);
// Whether what is kept lasts anywhere: false on the desktop, where a text need not be made.
bool Keeping();

// One line for the program's developers, named by the program: on the standard error stream,
// which the page shows in the browser's console. Tests may take the lines instead (OnLog).
void Log(const std::string& line);
void OnLog(std::function<void(const std::string& line)> handler);

} // namespace tk
