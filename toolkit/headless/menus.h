#pragma once
// Between the headless platform's files. Only toolkit/headless/ includes this header.
#include "toolkit/platform.h"

namespace tk::headless {

// A window going before its menu items, which the core drops later: they are no longer its.
void orphanMenus(const platform::Window& window);

} // namespace tk::headless
