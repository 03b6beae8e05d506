// The yardsticks for start-up on Windows: a bare Win32 window the size of the game's, with one
// captioned push button, as a program written straight against Win32 would make it; with the
// argument "menus", that window under a plain menu bar of the game's four menus and twenty-six
// items (the View menu's two groups and the Computer menu's, the Computer menu's under their
// headings, a separator between each menu's groups), their shortcuts in an accelerator table
// (Redo's two and the zoom's seven, as the game's).
#include <windows.h>

#include <cstring>

namespace {

struct Key {
    BYTE modifiers;
    WORD key; // 0: none
};
struct Item {
    const wchar_t* caption; // with its first shortcut's name after a tab; none for a separator
    Key keys[3] = {};       // its shortcuts: Redo's Ctrl+Y, the keypad's and Shift's for zoom
};

constexpr Item gameItems[] = {{L"&New Game\tCtrl+N", {{FCONTROL, 'N'}}},
                              {L"&Undo\tCtrl+Z", {{FCONTROL, 'Z'}}},
                              {L"&Redo\tCtrl+Shift+Z", {{FCONTROL | FSHIFT, 'Z'}, {FCONTROL, 'Y'}}},
                              {L"&Hint\tH", {{0, 'H'}}},
                              {L"&Quit\tCtrl+Q", {{FCONTROL, 'Q'}}}};
constexpr Item viewItems[] = {{L"I&nitials\tM", {{0, 'M'}}},
                              {L"Last &Move"},
                              {L"&Lines\tL", {{0, 'L'}}},
                              {nullptr}, // the separator before the zoom's
                              {L"Zoom &In\tCtrl++", {{FCONTROL, VK_OEM_PLUS}, {FCONTROL | FSHIFT, VK_OEM_PLUS}, {FCONTROL, VK_ADD}}},
                              {L"Zoom &Out\tCtrl+-", {{FCONTROL, VK_OEM_MINUS}, {FCONTROL, VK_SUBTRACT}}},
                              {L"&Actual Size\tCtrl+0", {{FCONTROL, '0'}, {FCONTROL, VK_NUMPAD0}}}};
constexpr const wchar_t* seatItems[] = {L"&Blue", L"&Red", L"&Green", L"&Yellow"};
constexpr const wchar_t* strengthItems[] = {L"Begi&nner", L"&Easy", L"&Medium", L"&Hard", L"E&xpert"};
constexpr Item helpItems[] = {{L"How to &Play\tF1", {{0, VK_F1}}}, {L"&About Korvelle"}};

UINT nextCommand = 100;

// Appends the items, and their shortcuts to the table.
template <std::size_t n>
HMENU popupOf(const Item (&items)[n], ACCEL*& shortcuts)
{
    const HMENU popup = CreatePopupMenu();
    for (const Item& item : items) {
        if (!item.caption) {
            AppendMenuW(popup, MF_SEPARATOR, 0, nullptr);
            continue;
        }
        const UINT command = nextCommand++;
        AppendMenuW(popup, MF_STRING, command, item.caption);
        for (const Key& key : item.keys)
            if (key.key)
                *shortcuts++ = {static_cast<BYTE>(FVIRTKEY | key.modifiers), key.key, static_cast<WORD>(command)};
    }
    return popup;
}

HMENU menuBar(HACCEL& accelerators)
{
    ACCEL table[16]; // sixteen shortcuts: the Game menu's six, the View menu's nine, Help's one
    ACCEL* shortcuts = table;
    const HMENU bar = CreateMenu();
    AppendMenuW(bar, MF_POPUP, reinterpret_cast<UINT_PTR>(popupOf(gameItems, shortcuts)), L"&Game");
    AppendMenuW(bar, MF_POPUP, reinterpret_cast<UINT_PTR>(popupOf(viewItems, shortcuts)), L"&View");
    const HMENU computer = CreatePopupMenu();
    AppendMenuW(computer, MF_STRING | MF_GRAYED, nextCommand++, L"Computer Plays");
    for (const wchar_t* seat : seatItems)
        AppendMenuW(computer, MF_STRING | MF_UNCHECKED, nextCommand++, seat);
    AppendMenuW(computer, MF_SEPARATOR, 0, nullptr);
    AppendMenuW(computer, MF_STRING | MF_GRAYED, nextCommand++, L"Strength");
    const UINT firstStrength = nextCommand;
    for (const wchar_t* strength : strengthItems)
        AppendMenuW(computer, MF_STRING, nextCommand++, strength);
    CheckMenuRadioItem(computer, firstStrength, nextCommand - 1, firstStrength + 1, MF_BYCOMMAND);
    AppendMenuW(bar, MF_POPUP, reinterpret_cast<UINT_PTR>(computer), L"&Computer");
    AppendMenuW(bar, MF_POPUP, reinterpret_cast<UINT_PTR>(popupOf(helpItems, shortcuts)), L"&Help");
    accelerators = CreateAcceleratorTableW(table, static_cast<int>(shortcuts - table));
    return bar;
}

LRESULT CALLBACK proc(HWND hwnd, UINT message, WPARAM w, LPARAM l)
{
    if (message == WM_DESTROY) {
        PostQuitMessage(0);
        return 0;
    }
    return DefWindowProcW(hwnd, message, w, l);
}

} // namespace

int main(int argc, char** argv)
{
    const bool menus = argc > 1 && std::strcmp(argv[1], "menus") == 0;
    const HINSTANCE instance = GetModuleHandleW(nullptr);
    WNDCLASSEXW c{};
    c.cbSize = sizeof c;
    c.lpfnWndProc = proc;
    c.hInstance = instance;
    c.hbrBackground = static_cast<HBRUSH>(GetStockObject(WHITE_BRUSH));
    c.lpszClassName = L"Bare";
    RegisterClassExW(&c);
    HACCEL accelerators = nullptr;
    const HMENU bar = menus ? menuBar(accelerators) : nullptr;
    constexpr DWORD style = WS_OVERLAPPED | WS_CAPTION | WS_SYSMENU | WS_MINIMIZEBOX;
    RECT r{0, 0, 384, 408};
    AdjustWindowRectEx(&r, style, menus, 0); // the window grows by the bar; the client area keeps its size
    const HWND window = CreateWindowExW(0, L"Bare", L"Bare", style, CW_USEDEFAULT, CW_USEDEFAULT, r.right - r.left,
                                        r.bottom - r.top, nullptr, bar, instance, nullptr);
    CreateWindowExW(0, L"BUTTON", L"2 Players?", WS_CHILD | WS_VISIBLE | BS_PUSHBUTTON, 50, 200, 81, 33, window,
                    nullptr, instance, nullptr);
    ShowWindow(window, SW_SHOW);
    MSG message;
    while (GetMessageW(&message, nullptr, 0, 0) > 0) {
        if (accelerators && TranslateAcceleratorW(window, accelerators, &message))
            continue;
        TranslateMessage(&message);
        DispatchMessageW(&message);
    }
    return 0;
}
