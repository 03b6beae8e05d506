#include "toolkit/application.h"
#include "toolkit/win32/win32.h"

namespace tk {

namespace {
ULONG_PTR gdiplus = 0;
} // namespace

// GDI+, and the DLLs it loads in turn, start with the first paint: the window shows without them.
void win32::startGdiplus()
{
    if (gdiplus)
        return;
    const Gdiplus::GdiplusStartupInput input;
    // Windows' own, never one lying beside the program; the delayed imports then bind to it.
    if (!LoadLibraryExW(L"gdiplus.dll", nullptr, LOAD_LIBRARY_SEARCH_SYSTEM32) ||
        Gdiplus::GdiplusStartup(&gdiplus, &input, nullptr) != Gdiplus::Ok)
        platform::fatal(platform::startFailure, "cannot start: GDI+ could not start");
}

win32::CommonControls::CommonControls()
{
    static const HANDLE context = [] {
        wchar_t path[MAX_PATH];
        ACTCTXW spec{};
        spec.cbSize = sizeof spec;
        spec.dwFlags = ACTCTX_FLAG_RESOURCE_NAME_VALID | ACTCTX_FLAG_HMODULE_VALID;
        spec.lpSource = GetModuleFileNameW(nullptr, path, MAX_PATH) ? path : nullptr;
        spec.hModule = GetModuleHandleW(nullptr);
        spec.lpResourceName = MAKEINTRESOURCEW(101); // program.rc.in
        return CreateActCtxW(&spec);
    }();
    active_ = context != INVALID_HANDLE_VALUE && ActivateActCtx(context, &cookie_);
}

win32::CommonControls::~CommonControls()
{
    if (active_)
        DeactivateActCtx(0, cookie_);
}

struct Application::Impl {};

Application::Application(int argc, char** argv, const std::string& id) : impl_(std::make_unique<Impl>())
{
    (void)argc, (void)argv; // the program takes no command line
    // The taskbar groups the program's windows by its file already; an application ID of its
    // own would load the shell before the window maps, and a pinned button would need a
    // shortcut with the same ID to start it again.
    (void)id;
}

Application::~Application()
{
    if (gdiplus)
        Gdiplus::GdiplusShutdown(gdiplus);
}

int Application::Run()
{
    MSG message;
    while (GetMessageW(&message, nullptr, 0, 0) > 0) {
        // Tab, Space and Enter among a form's buttons, as in a dialog.
        const HWND top = GetAncestor(message.hwnd, GA_ROOT);
        if (win32::isForm(top) && TranslateAcceleratorW(top, win32::acceleratorsOf(top), &message))
            continue; // a menu item's shortcut
        if (win32::isForm(top) && IsDialogMessageW(top, &message))
            continue;
        TranslateMessage(&message);
        DispatchMessageW(&message);
    }
    return static_cast<int>(message.wParam);
}

// A Windows program started from Explorer has no console: the report shows in a box too. The box
// runs on a thread of its own, so that its message loop sends nothing to the program's windows,
// whose state is what failed.
void platform::showFatal(const std::string& line, const std::string& caption)
{
    static std::wstring text, title;
    text = win32::widen(line);
    title = win32::widen(caption);
    const HANDLE box = CreateThread(nullptr, 0, [](void*) -> DWORD {
        const win32::CommonControls themed;
        MessageBoxW(nullptr, text.c_str(), title.c_str(), MB_OK | MB_ICONERROR | MB_SETFOREGROUND | MB_TOPMOST);
        return 0;
    }, nullptr, 0, nullptr);
    if (box) {
        WaitForSingleObject(box, INFINITE);
        CloseHandle(box);
    }
}

} // namespace tk
