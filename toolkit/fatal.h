#pragma once
// The one way the toolkit ends a program that cannot go on (platform::fatal): one line on the
// standard error stream, shown as well where the platform's players look, then the status.
#include <string>

namespace tk::detail {

// Ends the program on a misuse of the toolkit, with one line naming what was misused.
[[noreturn]] void misuse(const std::string& what);

// "name: what", the program named as tk::NameProgram named it.
std::string named(const std::string& what);

} // namespace tk::detail
