// The yardstick for start-up on Windows: a bare Win32 window the size of the game's, with one
// captioned push button, as a program written straight against Win32 would make it.
#include <windows.h>

namespace {
LRESULT CALLBACK proc(HWND hwnd, UINT message, WPARAM w, LPARAM l)
{
    if (message == WM_DESTROY) {
        PostQuitMessage(0);
        return 0;
    }
    return DefWindowProcW(hwnd, message, w, l);
}
} // namespace

int main()
{
    const HINSTANCE instance = GetModuleHandleW(nullptr);
    WNDCLASSEXW c{};
    c.cbSize = sizeof c;
    c.lpfnWndProc = proc;
    c.hInstance = instance;
    c.hbrBackground = static_cast<HBRUSH>(GetStockObject(WHITE_BRUSH));
    c.lpszClassName = L"Bare";
    RegisterClassExW(&c);
    constexpr DWORD style = WS_OVERLAPPED | WS_CAPTION | WS_SYSMENU | WS_MINIMIZEBOX;
    RECT r{0, 0, 384, 408};
    AdjustWindowRectEx(&r, style, FALSE, 0);
    const HWND window = CreateWindowExW(0, L"Bare", L"Bare", style, CW_USEDEFAULT, CW_USEDEFAULT, r.right - r.left,
                                        r.bottom - r.top, nullptr, nullptr, instance, nullptr);
    CreateWindowExW(0, L"BUTTON", L"2 Players?", WS_CHILD | WS_VISIBLE | BS_PUSHBUTTON, 50, 200, 81, 33, window,
                    nullptr, instance, nullptr);
    ShowWindow(window, SW_SHOW);
    MSG message;
    while (GetMessageW(&message, nullptr, 0, 0) > 0) {
        TranslateMessage(&message);
        DispatchMessageW(&message);
    }
    return 0;
}
