#pragma once
// Which of the languages we ship the player's system asks for: one rule for the names POSIX
// systems give (de_DE.UTF-8@euro) and those of BCP 47 (de-DE, zh-Hans-CN) that Windows and the
// browsers give.
#include <cstddef>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace tk {

// The shipped language the wanted names ask for, as its index in shipped, taking the names in
// order and for each the first of: its language and region, its language alone, its language in
// any region we ship. None where no name asks for a shipped language.
std::optional<std::size_t> matchLanguage(std::span<const std::string> wanted, std::span<const std::string_view> shipped);

// What the POSIX environment asks for, in gettext's order: LANGUAGE's list, then the first of
// LC_ALL, LC_MESSAGES and LANG that is set.
std::vector<std::string> languagesFromEnvironment();

} // namespace tk
