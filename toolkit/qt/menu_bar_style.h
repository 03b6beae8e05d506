#pragma once
// A menu bar asks its style for the icon of its extension button, shown only when its menus
// do not fit, as the bar is made; Qt's styles read that icon, loading Qt's image format
// plugins to do so, there and then, before the window maps.
namespace tk::qt {

// From here on the application's style hands out those icons to be read when first drawn.
void readMenuBarIconsWhenDrawn();

} // namespace tk::qt
