#pragma once
#include <string>

namespace tk {

// How a report that ends the program names it: "name: what" on the standard error stream, in a
// box of this title where the platform shows one. Named before the Application, which may fail.
void NameProgram(std::string name, std::string title);

} // namespace tk
