#pragma once
// The one way the toolkit ends a program that cannot go on: one line on the standard error
// stream, shown as well where the platform's players look, then the status.
#include <string>

namespace tk::detail {

inline constexpr const char* programName = "korvelle";  // the reports' prefix
inline constexpr const char* programTitle = "Korvelle"; // where a report has a title

enum FatalStatus { startFailure = 1, misuseFailure = 3 };

// Reports "korvelle: what" and exits with the status at once, running no clean-up.
[[noreturn]] void fatal(FatalStatus status, const std::string& what);

// Ends the program on a misuse of the toolkit, with one line naming what was misused.
[[noreturn]] void misuse(const std::string& what);

} // namespace tk::detail
