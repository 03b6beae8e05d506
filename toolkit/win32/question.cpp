/*
 * Puts a note or a yes/no question to the user and turns the outcome into a bool, with a thread
 * message hook set for the duration so that a key already held down cannot answer it.
 */
#include "toolkit/win32/win32.h"

namespace tk::platform {

namespace {
// A key held since before the question is not an answer to it: its repeats are dropped.
LRESULT CALLBACK dropRepeats(int code, WPARAM w, LPARAM l)
{
    const auto* message = reinterpret_cast<const MSG*>(l);
    // Bit 30 of lParam is set when the key was already down, so a fresh press, with the bit clear,
    // still gets through.
    if (code == MSGF_DIALOGBOX && (message->message == WM_KEYDOWN || message->message == WM_CHAR) &&
        (message->lParam & (1 << 30)))
        return TRUE;
    return CallNextHookEx(nullptr, code, w, l);
}
} // namespace

bool ask(const std::string& prompt, const std::string& title, Buttons buttons, Icon icon)
{
    const HWND owner = win32::shownForm();
    const win32::CommonControls themed;
    const HHOOK hook = SetWindowsHookExW(WH_MSGFILTER, dropRepeats, nullptr, GetCurrentThreadId());
    const std::wstring text = win32::widen(prompt), caption = win32::widen(title);
    int answer = IDOK;
    if (buttons == Buttons::ok && win32::tooTallForMessageBox(owner, text)) {
        showGuide(title, {{GuidePart::Kind::paragraph, prompt}});
    } else {
        MSGBOXPARAMSW box{};
        box.cbSize = sizeof box;
        box.hwndOwner = owner;
        box.hInstance = GetModuleHandleW(nullptr);
        box.lpszText = text.c_str();
        box.lpszCaption = caption.c_str();
        // With no form to own the box, MB_TASKMODAL disables the thread's top-level windows
        // instead.
        box.dwStyle = (buttons == Buttons::yesNo ? MB_YESNO : MB_OK) | MB_DEFBUTTON1 | (owner ? MB_APPLMODAL : MB_TASKMODAL);
        if (icon == Icon::program) {
            box.dwStyle |= MB_USERICON;
            box.lpszIcon = MAKEINTRESOURCEW(1); // the program's, its first resource
        }
        answer = MessageBoxIndirectW(&box);
    }
    if (hook)
        UnhookWindowsHookEx(hook);
    // A note gives true however it ends; a question only for Yes, so a box that fails, returning
    // 0, counts as No.
    return buttons == Buttons::ok || answer == IDYES;
}

} // namespace tk::platform
