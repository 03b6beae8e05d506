// Which appearance Windows asks for: high contrast (SPI_GETHIGHCONTRAST, in the system's
// colours), else dark where apps are not to use the light theme (AppsUseLightTheme = 0);
// followed on WM_SETTINGCHANGE. In dark the forms' title bars are dark where Windows allows.
#include "toolkit/win32/win32.h"

#include <dwmapi.h>

#include <cstdlib>
#include <optional>

namespace tk {

namespace win32 {

namespace {

Chrome chrome; // as the core last gave it

// Attribute 20 from Windows 10 20H1 on (19 before it), which mingw-w64's header may lack.
constexpr DWORD useImmersiveDarkMode = 20;

Color fromColorRef(COLORREF c) { return static_cast<Color>(c & 0xffffff); } // the same r + 256·g + 65536·b

// Wine always answers high contrast off: a test names the system's colours instead, as
// KORVELLE_TEST_HIGH_CONTRAST=RRGGBB,RRGGBB,RRGGBB (ground, words, selection).
std::optional<SystemColors> highContrastForTests()
{
    const char* given = std::getenv("KORVELLE_TEST_HIGH_CONTRAST");
    if (!given)
        return std::nullopt;
    Color colors[3];
    for (Color& color : colors) {
        char* end = nullptr;
        const unsigned long rrggbb = std::strtoul(given, &end, 16);
        if (end != given + 6 || (*end != ',' && *end != '\0'))
            return std::nullopt;
        color = RGB((rrggbb >> 16) & 255, (rrggbb >> 8) & 255, rrggbb & 255);
        given = *end ? end + 1 : end;
    }
    return SystemColors{colors[0], colors[1], colors[2]};
}

std::optional<SystemColors> highContrast()
{
    if (std::optional<SystemColors> tested = highContrastForTests())
        return tested;
    HIGHCONTRASTW contrast{};
    contrast.cbSize = sizeof contrast;
    if (!SystemParametersInfoW(SPI_GETHIGHCONTRAST, sizeof contrast, &contrast, 0) || !(contrast.dwFlags & HCF_HIGHCONTRASTON))
        return std::nullopt;
    return SystemColors{fromColorRef(GetSysColor(COLOR_WINDOW)), fromColorRef(GetSysColor(COLOR_WINDOWTEXT)),
                        fromColorRef(GetSysColor(COLOR_HIGHLIGHT))};
}

bool appsAreDark()
{
    DWORD light = 1, size = sizeof light;
    return RegGetValueW(HKEY_CURRENT_USER, L"Software\\Microsoft\\Windows\\CurrentVersion\\Themes\\Personalize",
                        L"AppsUseLightTheme", RRF_RT_REG_DWORD, nullptr, &light, &size) == ERROR_SUCCESS &&
           light == 0;
}

} // namespace

const Chrome& shownChrome() { return chrome; }

void darkenTitleBar(HWND form, bool justMade)
{
    const BOOL dark = chrome.appearance == Appearance::dark;
    if (justMade && !dark)
        return; // light, as every window is made
    // Windows before 10 20H1, and Wine, refuse the attribute: the title bar stays as it is.
    DwmSetWindowAttribute(form, useImmersiveDarkMode, &dark, sizeof dark);
}

} // namespace win32

namespace platform {

AppearanceAsked appearanceAsked()
{
    if (const std::optional<SystemColors> colors = win32::highContrast())
        return {Appearance::highContrast, colors};
    return {win32::appsAreDark() ? Appearance::dark : Appearance::light};
}

void showChrome(const Chrome& chrome)
{
    const bool titleBarsChange = (chrome.appearance == Appearance::dark) != (win32::chrome.appearance == Appearance::dark);
    win32::chrome = chrome;
    win32::repaintGuides();
    if (!titleBarsChange)
        return;
    EnumThreadWindows(GetCurrentThreadId(), [](HWND window, LPARAM) {
        if (win32::isForm(window))
            win32::darkenTitleBar(window, false);
        return TRUE;
    }, 0);
}

} // namespace platform

} // namespace tk
