#include "toolkit/win32/win32.h"
#include "toolkit/win32/canvas.h"

#include <algorithm>
#include <cmath>
#include <cwchar>
#include <iterator>
#include <optional>
#include <utility>

namespace tk {

namespace win32 {

namespace {

constexpr wchar_t formClass[] = L"KorvelleForm";
constexpr DWORD formStyle = WS_OVERLAPPED | WS_CAPTION | WS_SYSMENU | WS_MINIMIZEBOX | WS_CLIPCHILDREN;
HWND lastShown = nullptr;

class Window final : public platform::Window {
public:
    Window(const platform::WindowSpec& spec, platform::WindowEvents& events)
        : events_(events), title_(spec.title), width_(spec.width), height_(spec.height), back_(spec.back),
          bar_(spec.menuBar ? CreateMenu() : nullptr), zoom_(spec.zoom)
    {
    }

    ~Window() override
    {
        if (!hwnd_) {
            if (bar_)
                DestroyMenu(bar_);
            return;
        }
        SetWindowLongPtrW(hwnd_, GWLP_USERDATA, 0); // nothing reaches this object any more
        if (lastShown == hwnd_)
            lastShown = nullptr;
        DestroyWindow(hwnd_); // and its bar with it
    }

    void show() override
    {
        ShowWindow(hwnd(), SW_SHOW);
        lastShown = hwnd_;
        if (HWND first = GetNextDlgTabItem(hwnd_, nullptr, FALSE))
            SetFocus(first);
    }

    void hide() override
    {
        if (hwnd_)
            ShowWindow(hwnd_, SW_HIDE);
    }

    // Made by the first control with a window of its own, or by show, after the menus: the
    // frame is laid out once, around the whole bar.
    HWND hwnd()
    {
        if (!hwnd_)
            create();
        return hwnd_;
    }
    HMENU bar() const { return bar_; }

    void focus() override { SetFocus(hwnd()); }

    // Screen readers read a static child's text when it changes: an empty box at the corner,
    // made by the first announcement, that paints nothing.
    void announce(const std::string& text) override
    {
        if (!spoken_)
            spoken_ = CreateWindowExW(0, L"STATIC", L"", WS_CHILD | WS_VISIBLE | SS_LEFT, 0, 0, 0, 0, hwnd(), nullptr,
                                      GetModuleHandleW(nullptr), nullptr);
        SetWindowTextW(spoken_, widen(text).c_str());
        NotifyWinEvent(EVENT_OBJECT_NAMECHANGE, spoken_, OBJID_CLIENT, CHILDID_SELF);
        NotifyWinEvent(EVENT_OBJECT_LIVEREGIONCHANGED, spoken_, OBJID_CLIENT, CHILDID_SELF);
    }

    // The zoom goes the way of a new DPI: the frame, the controls and their fonts made anew.
    void zoom(double factor) override
    {
        zoom_ = factor;
        if (hwnd_)
            rescale(dpi_, nullptr);
    }

    double largestZoom() override
    {
        MONITORINFO monitor{};
        monitor.cbSize = sizeof monitor;
        const HMONITOR on = hwnd_ ? MonitorFromWindow(hwnd_, MONITOR_DEFAULTTONEAREST) : MonitorFromPoint({0, 0}, MONITOR_DEFAULTTOPRIMARY);
        if (!GetMonitorInfoW(on, &monitor))
            return 1;
        RECT frame{0, 0, 0, 0};
        AdjustWindowRectExForDpi(&frame, formStyle, bar_ != nullptr, 0, dpi_);
        const RECT& work = monitor.rcWork;
        const double s = scaleAt(dpi_);
        const double across = (work.right - work.left - (frame.right - frame.left)) / (width_ * s);
        const double down = (work.bottom - work.top - (frame.bottom - frame.top)) / (height_ * s);
        return std::max(1.0, std::min(across, down));
    }

    // Device pixels per logical pixel of the client area.
    double scale() const { return scaleAt(dpi_) * zoom_; }

    void invalidate(const platform::Bounds& area) override
    {
        if (!hwnd_)
            return; // it paints whole when it is made
        const double s = scale();
        const RECT device{static_cast<LONG>(std::floor(area.left * s)), static_cast<LONG>(std::floor(area.top * s)),
                          static_cast<LONG>(std::ceil(area.right * s)), static_cast<LONG>(std::ceil(area.bottom * s))};
        InvalidateRect(hwnd_, &device, FALSE);
    }

    void backColor(Color ground) override
    {
        back_ = ground;
        if (hwnd_)
            InvalidateRect(hwnd_, nullptr, FALSE);
    }

private:
    void create()
    {
        registerClass();
        dpi_ = GetDpiForSystem();
        const SIZE outer = outerSize();
        hwnd_ = CreateWindowExW(0, formClass, widen(title_).c_str(), formStyle, CW_USEDEFAULT, CW_USEDEFAULT, outer.cx, outer.cy,
                                nullptr, bar_, GetModuleHandleW(nullptr), this);
        if (!hwnd_)
            platform::fatal(platform::misuseFailure, "the form " + title_ + " could not make its window");
        if (bar_)
            barMade(bar_, hwnd_);
        darkenTitleBar(hwnd_, true);
        if (const UINT dpi = GetDpiForWindow(hwnd_); dpi != dpi_) // opened on another monitor
            rescale(dpi, nullptr);
    }

    static void registerClass()
    {
        static const bool registered = [] {
            const HINSTANCE instance = GetModuleHandleW(nullptr);
            WNDCLASSEXW c{};
            c.cbSize = sizeof c;
            c.style = CS_HREDRAW | CS_VREDRAW; // and no CS_DBLCLKS: two quick presses are two moves
            c.lpfnWndProc = proc;
            c.hInstance = instance;
            c.hIcon = static_cast<HICON>(LoadImageW(instance, MAKEINTRESOURCEW(1), IMAGE_ICON, 0, 0, LR_DEFAULTSIZE));
            c.hIconSm = static_cast<HICON>(LoadImageW(instance, MAKEINTRESOURCEW(1), IMAGE_ICON,
                                                      GetSystemMetrics(SM_CXSMICON), GetSystemMetrics(SM_CYSMICON), 0));
            c.hCursor = LoadCursorW(nullptr, IDC_ARROW);
            c.lpszClassName = formClass;
            return RegisterClassExW(&c) != 0;
        }();
        if (!registered)
            platform::fatal(platform::misuseFailure, "the window class KorvelleForm could not be registered");
    }

    SIZE outerSize() const
    {
        RECT r{0, 0, toDevice(width_, scale()), toDevice(height_, scale())};
        AdjustWindowRectExForDpi(&r, formStyle, bar_ != nullptr, 0, dpi_);
        return {r.right - r.left, r.bottom - r.top};
    }

    void rescale(UINT dpi, const RECT* suggested)
    {
        dpi_ = dpi;
        const SIZE outer = outerSize();
        RECT now;
        GetWindowRect(hwnd_, &now);
        const POINT at = suggested ? POINT{suggested->left, suggested->top} : POINT{now.left, now.top};
        SetWindowPos(hwnd_, nullptr, at.x, at.y, outer.cx, outer.cy, SWP_NOZORDER | SWP_NOACTIVATE);
        rescaleTexts(hwnd_);
        InvalidateRect(hwnd_, nullptr, FALSE);
    }

    static LRESULT CALLBACK proc(HWND hwnd, UINT message, WPARAM w, LPARAM l)
    {
        if (message == WM_NCCREATE) {
            auto* self = static_cast<Window*>(reinterpret_cast<CREATESTRUCTW*>(l)->lpCreateParams);
            self->hwnd_ = hwnd;
            SetWindowLongPtrW(hwnd, GWLP_USERDATA, reinterpret_cast<LONG_PTR>(self));
        }
        if (auto* self = reinterpret_cast<Window*>(GetWindowLongPtrW(hwnd, GWLP_USERDATA)))
            return self->handle(message, w, l);
        return DefWindowProcW(hwnd, message, w, l);
    }

    LRESULT handle(UINT message, WPARAM w, LPARAM l)
    {
        switch (message) {
        case WM_PAINT: paint(); return 0;
        case WM_ERASEBKGND: return 1; // the back buffer paints the background
        case WM_LBUTTONDOWN: press(vbLeftButton, w, l); return 0;
        case WM_RBUTTONDOWN: press(vbRightButton, w, l); return 0;
        case WM_MBUTTONDOWN: press(vbMiddleButton, w, l); return 0;
        case WM_XBUTTONDOWN: press(0, w, l); return TRUE;
        case WM_GETDLGCODE: {
            // Arrows, characters and Enter are the board's, not the dialog keys' that move
            // among buttons.
            const auto* message = reinterpret_cast<const MSG*>(l);
            const bool enter = message && message->message == WM_KEYDOWN && message->wParam == VK_RETURN;
            return DLGC_WANTARROWS | DLGC_WANTCHARS | (enter ? DLGC_WANTMESSAGE : 0);
        }
        case WM_KEYDOWN:
            // The keys the toolkit names have Windows' own virtual-key codes.
            if (w == VK_RETURN || w == VK_SPACE || (w >= VK_PRIOR && w <= VK_NEXT) || (w >= VK_LEFT && w <= VK_DOWN))
                events_.keyDown(static_cast<std::int16_t>(w), heldKeys(), (l & (1 << 30)) != 0);
            return 0;
        case WM_CHAR:
            if (w >= L' ' && w != 0x7f && !IS_HIGH_SURROGATE(w) && !IS_LOW_SURROGATE(w)) // nothing the board reads is outside the BMP
                events_.keyPress(static_cast<char32_t>(w), heldKeys());
            return 0;
        case WM_CLOSE: events_.close(); return 0; // the form decides; the window stays until then
        case WM_SYSCOMMAND:
            if ((w & 0xFFF0) == SC_MAXIMIZE || (w & 0xFFF0) == SC_SIZE)
                return 0;
            break;
        case WM_WINDOWPOSCHANGING: {
            // A fixed size whatever asks: maximise, full screen, a window manager's resize.
            auto* pos = reinterpret_cast<WINDOWPOS*>(l);
            if (!(pos->flags & SWP_NOSIZE) && !IsIconic(hwnd_)) {
                const SIZE outer = outerSize();
                pos->cx = outer.cx;
                pos->cy = outer.cy;
            }
            return 0;
        }
        case WM_DPICHANGED: rescale(HIWORD(w), reinterpret_cast<const RECT*>(l)); return 0;
        case WM_SETTINGCHANGE:    // dark or light apps, high contrast
        case WM_SYSCOLORCHANGE:   // the system's colours
            platform::appearanceChanged();
            break;
        case WM_MEASUREITEM:
            if (auto& item = *reinterpret_cast<MEASUREITEMSTRUCT*>(l); item.CtlType == ODT_MENU)
                return measureMenuItem(hwnd_, item);
            break;
        case WM_DRAWITEM:
            if (const auto& item = *reinterpret_cast<const DRAWITEMSTRUCT*>(l); item.CtlType == ODT_MENU)
                return drawMenuItem(hwnd_, item);
            drawText(*reinterpret_cast<const DRAWITEMSTRUCT*>(l));
            return TRUE;
        case WM_COMMAND:
            if (!l && clickMenu(LOWORD(w))) // a menu item's, from its menu or its shortcut
                return 0;
            if (l && (HIWORD(w) == BN_CLICKED || HIWORD(w) == BN_DOUBLECLICKED))
                clickText(reinterpret_cast<HWND>(l));
            else if (!l && LOWORD(w) == IDOK) // Enter, through the dialog keys: the focused button
                if (HWND focus = GetFocus(); focus && GetParent(focus) == hwnd_)
                    clickText(focus);
            return 0;
        }
        return DefWindowProcW(hwnd_, message, w, l);
    }

    static std::int16_t heldKeys()
    {
        const auto held = [](int key) { return GetKeyState(key) < 0; };
        return (held(VK_SHIFT) ? vbShiftMask : 0) | (held(VK_CONTROL) ? vbCtrlMask : 0) |
               (held(VK_MENU) ? vbAltMask : 0) | (held(VK_LWIN) || held(VK_RWIN) ? vbMetaMask : 0);
    }

    void press(std::int16_t button, WPARAM w, LPARAM l)
    {
        const std::int16_t shift = (w & MK_SHIFT ? vbShiftMask : 0) | (w & MK_CONTROL ? vbCtrlMask : 0) |
                                   (GetKeyState(VK_MENU) < 0 ? vbAltMask : 0);
        // In whole logical pixels, rounded, as Qt reports presses on a scaled X11 screen: a
        // device pixel means the same cell on every platform.
        const double s = scale();
        const auto logical = [s](int device) { return static_cast<float>(std::floor(device / s + 0.5)); };
        // Nothing may follow this call: the form may have retired this window inside it.
        events_.mouseDown(button, shift, logical(GET_X_LPARAM(l)), logical(GET_Y_LPARAM(l)));
    }

    void paint()
    {
        PAINTSTRUCT ps;
        const HDC screen = BeginPaint(hwnd_, &ps);
        const RECT r = ps.rcPaint;
        // Drawn whole into a back buffer, then copied: no flicker.
        paintBuffered(screen, r, back_, [&](Gdiplus::Graphics& g) {
            g.TranslateTransform(static_cast<Gdiplus::REAL>(-r.left), static_cast<Gdiplus::REAL>(-r.top));
            const double s = scale();
            Canvas canvas(g, s);
            events_.paint(canvas, {static_cast<int>(std::floor(r.left / s)), static_cast<int>(std::floor(r.top / s)),
                                   static_cast<int>(std::ceil(r.right / s)), static_cast<int>(std::ceil(r.bottom / s))});
        });
        EndPaint(hwnd_, &ps);
    }

    platform::WindowEvents& events_;
    std::string title_;
    int width_, height_;
    Color back_;
    HMENU bar_; // the menus are put in it before the window is made
    double zoom_;
    UINT dpi_ = 96;
    HWND hwnd_ = nullptr;
    HWND spoken_ = nullptr;
};

// ---- The core woken from a message-only window's posted message.

constexpr UINT wake = WM_APP + 1;

LRESULT CALLBACK runnerProc(HWND hwnd, UINT message, WPARAM w, LPARAM l);

HWND runner()
{
    static const HWND window = [] {
        WNDCLASSEXW c{};
        c.cbSize = sizeof c;
        c.lpfnWndProc = runnerProc;
        c.hInstance = GetModuleHandleW(nullptr);
        c.lpszClassName = L"KorvelleDeferred";
        RegisterClassExW(&c);
        return CreateWindowExW(0, c.lpszClassName, L"", 0, 0, 0, 0, 0, HWND_MESSAGE, nullptr, c.hInstance, nullptr);
    }();
    return window;
}

LRESULT CALLBACK runnerProc(HWND hwnd, UINT message, WPARAM w, LPARAM l)
{
    if (message != wake)
        return DefWindowProcW(hwnd, message, w, l);
    platform::runPosted();
    return 0;
}

} // namespace

std::wstring widen(const std::string& utf8)
{
    if (utf8.empty())
        return {};
    const int length = MultiByteToWideChar(CP_UTF8, 0, utf8.data(), static_cast<int>(utf8.size()), nullptr, 0);
    std::wstring wide(length, L'\0');
    MultiByteToWideChar(CP_UTF8, 0, utf8.data(), static_cast<int>(utf8.size()), wide.data(), length);
    return wide;
}

HWND handleOf(platform::Window& window) { return static_cast<Window&>(window).hwnd(); }

double scaleOf(HWND form)
{
    const auto* window = isForm(form) ? reinterpret_cast<const Window*>(GetWindowLongPtrW(form, GWLP_USERDATA)) : nullptr;
    return window ? window->scale() : scaleAt(GetDpiForWindow(form));
}

HMENU barOf(platform::Window& window) { return static_cast<Window&>(window).bar(); }

HWND shownForm() { return lastShown && IsWindowVisible(lastShown) ? lastShown : nullptr; }

bool isForm(HWND window)
{
    wchar_t name[32];
    return window && GetClassNameW(window, name, 32) && std::wstring(name) == formClass;
}

} // namespace win32

namespace platform {

std::unique_ptr<Window> makeWindow(const WindowSpec& spec, WindowEvents& events)
{
    return std::make_unique<win32::Window>(spec, events);
}

void post() { PostMessageW(win32::runner(), win32::wake, 0, 0); }

// A job is done on the event loop's thread, as it is given: the desktop's engine is quick enough.
std::unique_ptr<Worker> makeWorker(Work does, WorkDone done) { return workHere(does, std::move(done)); }

// The user's UI languages, most wanted first ("de-DE"): one call, with a buffer on the stack.
std::vector<std::string> preferredLanguages()
{
    wchar_t names[512];
    ULONG count = 0, size = static_cast<ULONG>(std::size(names));
    std::vector<std::string> out;
    if (!GetUserPreferredUILanguages(MUI_LANGUAGE_NAME, &count, names, &size))
        return out;
    for (const wchar_t* name = names; *name; name += std::wcslen(name) + 1)
        out.emplace_back(name, name + std::wcslen(name)); // language names are ASCII
    return out;
}


void quit(int status)
{
    EnumThreadWindows(GetCurrentThreadId(), [](HWND window, LPARAM) {
        if (win32::isForm(window))
            ShowWindow(window, SW_HIDE);
        return TRUE;
    }, 0);
    PostQuitMessage(status);
}

} // namespace platform

} // namespace tk
