#pragma once
#include <string>

// How to play in the player's language as Markdown, as data/how-to-play.md writes it, in this
// platform's words: a blank line between blocks but for the items of one list and the panels of
// the picture, each panel "![caption](picture)".
std::string howToPlayMarkdown();
