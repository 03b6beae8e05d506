// Tells every top-level window that a setting changed, as Windows does when the user switches
// between light and dark apps: how a test under Wine, where `reg add` broadcasts nothing, makes
// the game read its appearance again. Built for Windows, run under Wine beside the game.
#include <windows.h>

int main()
{
    DWORD_PTR result = 0;
    return SendMessageTimeoutW(HWND_BROADCAST, WM_SETTINGCHANGE, 0, reinterpret_cast<LPARAM>(L"ImmersiveColorSet"),
                               SMTO_ABORTIFHUNG, 10000, &result)
               ? 0
               : 1;
}
