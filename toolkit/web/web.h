#pragma once
// Shared by the web platform's files. Only toolkit/web/ includes this header.
#include "toolkit/platform.h"

namespace tk::web {

// The page's side of a window: its number in toolkit/web/page.js.
int idOf(platform::Window& window);

// The page's session storage, which the Application hands to the core.
platform::SessionStore& pageSession();

} // namespace tk::web
