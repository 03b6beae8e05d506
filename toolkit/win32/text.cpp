#include "toolkit/win32/win32.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cwchar>
#include <string_view>
#include <utility>
#include <vector>

namespace tk {

namespace win32 {

namespace {

// Windows' own faces first, then those that look alike; then faces that have the glyphs of
// other scripts (Japanese, Chinese), Windows' own and, under Wine, the host's, which has no
// fallback of its own for a face without a glyph.
constexpr const wchar_t* faces[] = {L"Segoe UI",           L"DejaVu Sans",       L"Tahoma",
                                    L"Yu Gothic UI",       L"Meiryo UI",         L"Microsoft YaHei UI",
                                    L"Microsoft JhengHei UI", L"Malgun Gothic",  L"WenQuanYi Micro Hei",
                                    L"Noto Sans CJK SC",   L"Noto Sans CJK JP",  L"Droid Sans Fallback"};

bool present(HDC screen, const wchar_t* face)
{
    LOGFONTW wanted{};
    wanted.lfCharSet = DEFAULT_CHARSET;
    wcsncpy(wanted.lfFaceName, face, LF_FACESIZE - 1);
    bool found = false;
    EnumFontFamiliesExW(screen, &wanted, [](const LOGFONTW*, const TEXTMETRICW*, DWORD, LPARAM found) {
        *reinterpret_cast<bool*>(found) = true;
        return 0;
    }, reinterpret_cast<LPARAM>(&found), 0);
    return found;
}

// The faces on this system, in the order above: found once, as enumerating fonts is slow.
const std::vector<const wchar_t*>& presentFaces()
{
    static const std::vector<const wchar_t*> found = [] {
        std::vector<const wchar_t*> faces_;
        const HDC screen = GetDC(nullptr);
        for (const wchar_t* face : faces)
            if (present(screen, face))
                faces_.push_back(face);
        ReleaseDC(nullptr, screen);
        if (faces_.empty())
            faces_.push_back(L"Tahoma");
        return faces_;
    }();
    return found;
}

// How many of the text's characters the face has no glyph for.
std::ptrdiff_t missingGlyphs(HDC dc, const wchar_t* face, std::wstring_view text)
{
    const HFONT font = CreateFontW(-16, 0, 0, 0, FW_NORMAL, FALSE, FALSE, FALSE, DEFAULT_CHARSET, OUT_DEFAULT_PRECIS,
                                   CLIP_DEFAULT_PRECIS, DEFAULT_QUALITY, DEFAULT_PITCH | FF_SWISS, face);
    const HGDIOBJ before = SelectObject(dc, font);
    std::vector<WORD> glyphs(text.size());
    const bool asked = GetGlyphIndicesW(dc, text.data(), static_cast<int>(text.size()), glyphs.data(),
                                        GGI_MARK_NONEXISTING_GLYPHS) != GDI_ERROR;
    SelectObject(dc, before);
    DeleteObject(font);
    return asked ? std::count(glyphs.begin(), glyphs.end(), 0xffff) : std::ssize(text);
}

} // namespace

const wchar_t* captionFace(std::wstring_view text)
{
    const std::vector<const wchar_t*>& faces = presentFaces();
    // The last few texts asked about are remembered: a form's captions and marks are few.
    struct Chosen {
        std::wstring text;
        const wchar_t* face = nullptr;
    };
    static std::array<Chosen, 8> recent;
    static std::size_t next = 0;
    for (const Chosen& each : recent)
        if (each.face && each.text == text)
            return each.face;
    // The first face that has every glyph, or else the one that lacks fewest.
    const HDC screen = GetDC(nullptr);
    const wchar_t* face = faces.front();
    std::ptrdiff_t fewest = missingGlyphs(screen, face, text);
    for (auto other = faces.begin() + 1; other != faces.end() && fewest > 0; ++other)
        if (const std::ptrdiff_t missing = missingGlyphs(screen, *other, text); missing < fewest) {
            face = *other;
            fewest = missing;
        }
    ReleaseDC(nullptr, screen);
    recent[next++ % recent.size()] = {std::wstring(text), face};
    return face;
}

namespace {

int nextId = 100; // clear of IDOK and IDCANCEL, which the dialog keys send

class Text final : public platform::Text {
public:
    // A button has its window at once, to keep its place in the tab order; a label, which takes
    // no focus, when it first shows: hidden ones do not delay the form's window.
    Text(HWND parent, const platform::TextSpec& spec) : parent_(parent), kind_(spec.kind), pixels_(spec.fontPixels)
    {
        if (kind_ == platform::TextKind::button)
            make();
    }

    ~Text() override
    {
        // With its form gone first, the handle is destroyed already.
        if (IsWindow(hwnd_) && GetWindowLongPtrW(hwnd_, GWLP_USERDATA) == reinterpret_cast<LONG_PTR>(this)) {
            SetWindowLongPtrW(hwnd_, GWLP_USERDATA, 0);
            DestroyWindow(hwnd_);
        }
        DeleteObject(font_);
    }

    void place(int left, int top, int width, int height) override
    {
        box_ = {left, top, left + width, top + height};
        if (!hwnd_)
            return;
        const double scale = scaleOf(parent_);
        SetWindowPos(hwnd_, nullptr, toDevice(left, scale), toDevice(top, scale), toDevice(width, scale), toDevice(height, scale),
                     SWP_NOZORDER | SWP_NOACTIVATE);
    }

    void caption(const std::string& text) override
    {
        caption_ = widen(text);
        if (!hwnd_)
            return;
        SetWindowTextW(hwnd_, caption_.c_str()); // what screen readers read
        InvalidateRect(hwnd_, nullptr, FALSE);
    }

    void backColor(Color color, Color shade) override
    {
        back_ = color;
        shade_ = shade;
        if (hwnd_)
            InvalidateRect(hwnd_, nullptr, FALSE);
    }

    void visible(bool shown) override
    {
        if (!hwnd_ && shown)
            make();
        if (hwnd_)
            ShowWindow(hwnd_, shown ? SW_SHOWNA : SW_HIDE);
    }
    void onClick(std::function<void()> handler) override { click_ = std::move(handler); }

    void rescale()
    {
        DeleteObject(std::exchange(font_, nullptr)); // made again at the next draw, at the new scale
        place(box_.left, box_.top, box_.right - box_.left, box_.bottom - box_.top);
    }

    void clicked() const
    {
        if (!click_)
            return;
        const std::function<void()> handler = click_; // the handler may drop this control
        handler();
    }

    void draw(const DRAWITEMSTRUCT& item) const
    {
        const HDC dc = item.hDC;
        const RECT box = item.rcItem;
        const int line = std::max(1, static_cast<int>(std::lround(scaleOf(parent_))));
        const auto fill = [dc](RECT r, COLORREF color) {
            SetDCBrushColor(dc, color);
            FillRect(dc, &r, static_cast<HBRUSH>(GetStockObject(DC_BRUSH)));
        };
        const auto inset = [](RECT r, int by) { return RECT{r.left + by, r.top + by, r.right - by, r.bottom - by}; };
        fill(box, WindowText); // the one-pixel border
        fill(inset(box, line), back_);
        RECT text = box;
        if (kind_ == platform::TextKind::button) {
            // A bevel inside the border: light above and to the left, dark below and to the right,
            // the other way round while pressed.
            const bool down = item.itemState & ODS_SELECTED;
            const RECT inner = inset(box, line);
            const COLORREF light = down ? shade_ : ButtonHighlight;
            const COLORREF dark = down ? ButtonHighlight : shade_;
            fill({inner.left, inner.bottom - line, inner.right, inner.bottom}, dark);
            fill({inner.right - line, inner.top, inner.right, inner.bottom}, dark);
            fill({inner.left, inner.top, inner.right - line, inner.top + line}, light);
            fill({inner.left, inner.top, inner.left + line, inner.bottom - line}, light);
            if (down)
                OffsetRect(&text, line, line);
        }
        const HGDIOBJ before = SelectObject(dc, font());
        SetBkMode(dc, TRANSPARENT);
        SetTextColor(dc, WindowText);
        DrawTextW(dc, caption_.c_str(), -1, &text, DT_CENTER | DT_VCENTER | DT_SINGLELINE | DT_NOPREFIX);
        SelectObject(dc, before);
        if (kind_ == platform::TextKind::button && (item.itemState & ODS_FOCUS) && !(item.itemState & ODS_NOFOCUSRECT)) {
            const RECT focus = inset(box, 4 * line);
            DrawFocusRect(dc, &focus);
        }
    }

private:
    void make()
    {
        const bool button = kind_ == platform::TextKind::button;
        // A label without SS_NOTIFY lets presses through to the form beneath it.
        const DWORD style = WS_CHILD | (button ? WS_TABSTOP | BS_OWNERDRAW : SS_OWNERDRAW);
        const double scale = scaleOf(parent_);
        hwnd_ = CreateWindowExW(0, button ? L"BUTTON" : L"STATIC", caption_.c_str(), style, toDevice(box_.left, scale),
                                toDevice(box_.top, scale), toDevice(box_.right - box_.left, scale),
                                toDevice(box_.bottom - box_.top, scale), parent_,
                                reinterpret_cast<HMENU>(static_cast<INT_PTR>(nextId++)), GetModuleHandleW(nullptr), nullptr);
        if (!hwnd_)
            platform::fatal(platform::misuseFailure, std::string("a ") + (button ? "button" : "label") + " could not be made");
        SetWindowLongPtrW(hwnd_, GWLP_USERDATA, reinterpret_cast<LONG_PTR>(this));
    }

    // Made with the first draw, after the window shows: finding the face enumerates fonts. Made
    // again when a new caption needs another face.
    HFONT font() const
    {
        const wchar_t* face = captionFace(caption_);
        if (font_ && face == fontFace_)
            return font_;
        DeleteObject(font_);
        font_ = CreateFontW(-toDevice(pixels_, scaleOf(parent_)), 0, 0, 0, FW_NORMAL, FALSE, FALSE, FALSE, DEFAULT_CHARSET,
                            OUT_DEFAULT_PRECIS, CLIP_DEFAULT_PRECIS, CLEARTYPE_QUALITY, DEFAULT_PITCH | FF_SWISS, face);
        fontFace_ = face;
        return font_;
    }

    HWND parent_;
    platform::TextKind kind_;
    int pixels_;
    HWND hwnd_ = nullptr; // a label's, once it has shown
    std::wstring caption_;
    mutable HFONT font_ = nullptr; // made with the first draw
    mutable const wchar_t* fontFace_ = nullptr;
    RECT box_{};
    Color back_ = WindowBackground, shade_ = WindowText;
    std::function<void()> click_;
};

Text* textOf(HWND control) { return reinterpret_cast<Text*>(GetWindowLongPtrW(control, GWLP_USERDATA)); }

} // namespace

void drawText(const DRAWITEMSTRUCT& item)
{
    if (const Text* text = textOf(item.hwndItem))
        text->draw(item);
}

void clickText(HWND control)
{
    if (const Text* text = textOf(control))
        text->clicked();
}

void rescaleTexts(HWND form)
{
    EnumChildWindows(form, [](HWND child, LPARAM) {
        if (Text* text = textOf(child))
            text->rescale();
        return TRUE;
    }, 0);
}

} // namespace win32

namespace platform {

std::unique_ptr<Text> makeText(Window& window, const TextSpec& spec)
{
    return std::make_unique<win32::Text>(win32::handleOf(window), spec);
}

} // namespace platform

} // namespace tk
