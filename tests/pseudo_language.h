#pragma once
// The tests' pseudo-language ("qps"), made by the build from the template: every message
// accented and a third longer, in brackets. Offered only where a test adds it.
#include "toolkit/words.h"

#include <span>

namespace tk::tests {
std::span<const Catalogue> pseudoCatalogues();

inline void addPseudoLanguage() { AddLanguageForTests(pseudoCatalogues()[0]); }
} // namespace tk::tests
