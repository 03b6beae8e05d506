#pragma once
// Shared by the web platform's files. Only toolkit/web/ includes this header.
#include "toolkit/platform.h"

namespace tk::web {

// The page's side of a window: its number in toolkit/web/page.js.
int idOf(platform::Window& window);

// Deferred tasks must not run while a question is open inside the event that asked for them.
void enterModal();
void leaveModal();

} // namespace tk::web
