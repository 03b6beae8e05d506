#include "toolkit/application.h"
#include "toolkit/win32/win32.h"


namespace tk {

struct Application::Impl {
    ULONG_PTR gdiplus = 0;
};

Application::Application(int argc, char** argv, const std::string& id) : impl_(std::make_unique<Impl>())
{
    (void)argc, (void)argv; // the program takes no command line
    const INITCOMMONCONTROLSEX controls{sizeof(INITCOMMONCONTROLSEX), ICC_STANDARD_CLASSES};
    InitCommonControlsEx(&controls);
    const Gdiplus::GdiplusStartupInput input;
    if (Gdiplus::GdiplusStartup(&impl_->gdiplus, &input, nullptr) != Gdiplus::Ok)
        detail::misuse("GDI+ could not start");
    if (!id.empty())
        SetCurrentProcessExplicitAppUserModelID(win32::widen(id).c_str()); // groups its taskbar buttons
}

Application::~Application() { Gdiplus::GdiplusShutdown(impl_->gdiplus); }

int Application::Run()
{
    MSG message;
    while (GetMessageW(&message, nullptr, 0, 0) > 0) {
        // Tab, Space and Enter among a form's buttons, as in a dialog.
        const HWND top = GetAncestor(message.hwnd, GA_ROOT);
        if (win32::isForm(top) && IsDialogMessageW(top, &message))
            continue;
        TranslateMessage(&message);
        DispatchMessageW(&message);
    }
    return static_cast<int>(message.wParam);
}

} // namespace tk
