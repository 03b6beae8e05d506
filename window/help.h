#pragma once
#include <string>

// How to play in the player's language, a line a block, a blank line between blocks but for the
// items of one list; as Markdown, headings are marked too.
enum class HowToPlayForm { plain, markdown };
std::string howToPlayText(HowToPlayForm form);
