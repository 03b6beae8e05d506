/*
 * Turns a role into the colour to paint, from one cached answer of what the system asks for. The
 * first query reads that answer from the platform; later ones reuse it until appearanceChanged
 * finds a different one, stores it and restyles the windows registered through follow.
 */
#include "toolkit/appearance.h"
#include "toolkit/form_window.h"
#include "toolkit/platform.h"

#include <algorithm>
#include <optional>
#include <vector>

namespace tk {

namespace {

std::optional<AppearanceAsked> now; // read from the platform when first wanted

std::vector<detail::FormWindow*>& shownWindows()
{
    static std::vector<detail::FormWindow*> windows;
    return windows;
}

Color systemColor(Role role, const SystemColors& system)
{
    switch (role) {
    case Role::ground:
    case Role::cursorHalo: return system.window;
    case Role::cursor:
    case Role::hintRing:
    case Role::lastMove: return system.highlight;
    case Role::labelText: return appearances[static_cast<std::size_t>(role)].highContrast;
    default: return system.windowText;
    }
}

// The platform's own parts take each appearance as it is read.
void read(const AppearanceAsked& asked)
{
    // Stored before showChrome runs, so a query made during that call gets the new answer.
    now = asked;
    platform::showChrome({asked.appearance, appearanceColor(Role::ground, asked), appearanceColor(Role::text, asked),
                          appearanceColor(Role::cursor, asked)});
}

} // namespace

Color appearanceColor(Role role, const AppearanceAsked& asked)
{
    const RoleColors& colors = appearances[static_cast<std::size_t>(role)];
    switch (asked.appearance) {
    case Appearance::light: return colors.light;
    case Appearance::dark: return colors.dark;
    case Appearance::highContrast: return asked.colors ? systemColor(role, *asked.colors) : colors.highContrast;
    }
    return colors.light;
}


const AppearanceAsked& CurrentAppearance()
{
    if (!now)
        read(platform::appearanceAsked());
    return *now;
}

bool PrefersMoreContrast() { return CurrentAppearance().appearance == Appearance::highContrast; }

namespace detail {

Color shown(Color designed, Role role)
{
    const AppearanceAsked& asked = CurrentAppearance();
    // In light the role is ignored; otherwise the designed colour is dropped for the role's.
    return asked.appearance == Appearance::light ? designed : appearanceColor(role, asked);
}

// The list holds a bare pointer, so stopFollowing must run before the window is destroyed.
void follow(FormWindow& window) { shownWindows().push_back(&window); }

void stopFollowing(FormWindow& window) { std::erase(shownWindows(), &window); }

} // namespace detail

void platform::appearanceChanged()
{
    const AppearanceAsked asked = platform::appearanceAsked();
    if (now && asked == *now)
        return;
    // Comes before the loop, so that windows restyle with the new colours.
    read(asked);
    // A form's handler may unload a form, and so change the list.
    const std::vector<detail::FormWindow*> windows = shownWindows();
    // If restyling A unloads B, B is still in the copy but gone from the live list, so its pointer
    // is compared and never followed.
    for (detail::FormWindow* window : windows)
        if (std::find(shownWindows().begin(), shownWindows().end(), window) != shownWindows().end())
            window->restyle();
}

} // namespace tk
