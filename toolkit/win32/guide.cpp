// A guide (How to Play) in a dialog of its own: each heading, paragraph and item a static control
// in the system's message font and the appearance's colours (headings bold and larger), so that screen readers
// read it as text; each run of pictures a row of panels the core paints, over their captions; all
// on a page that scrolls, two thirds of the screen high at most, with OK below it. Laid out
// again at a new DPI.
#include "toolkit/win32/canvas.h"
#include "toolkit/win32/win32.h"
#include "toolkit/words.h"

#include <algorithm>
#include <cmath>
#include <cwchar>
#include <string>
#include <vector>

namespace tk::win32 {

namespace {
constexpr int lineCharacters = 64; // a paragraph's width, about
constexpr int noteCharacters = 60; // a message box's line, about
constexpr int pageId = 100;        // the page's number in the box
// The heading's height comes from the body's, already zoomed: a body of -18 gives -22.5, which the
// cast in layOut cuts to -22.
constexpr double headingGrowth = 1.25;
// Also how repaintGuides recognises an open guide: a top-level window with a child of this class.
constexpr wchar_t pageClass[] = L"KorvelleGuidePage";
constexpr wchar_t pictureClass[] = L"KorvelleGuidePicture";

// The monitor's area without the taskbar. With no window, as when a guide has no owner, the
// primary monitor counts.
RECT workAreaOf(HWND window)
{
    MONITORINFO monitor{};
    monitor.cbSize = sizeof monitor;
    GetMonitorInfoW(MonitorFromWindow(window, MONITOR_DEFAULTTOPRIMARY), &monitor);
    return monitor.rcWork;
}

// A dialog template in memory: the box, then each control, every part aligned as Windows wants.
class Template {
public:
    // The count must equal the number of control() calls that follow, since Windows reads that
    // many items from the memory after the header.
    Template(const std::wstring& title, WORD controls)
    {
        add(DS_MODALFRAME | DS_SHELLFONT | WS_POPUP | WS_CAPTION | WS_SYSMENU);
        add(0);
        words_.push_back(controls);
        for (int place = 0; place < 4; ++place)
            words_.push_back(0); // placed once the guide is laid out
        words_.push_back(0);     // no menu
        words_.push_back(0);     // the standard class
        add(title);
        // The point size and face are read because DS_SHELLFONT includes DS_SETFONT. They set the
        // dialog units that MapDialogRect converts in layOut; the guide's own text gets other
        // fonts.
        words_.push_back(8);
        add(L"MS Shell Dlg");
    }
    // Appends one control without a place or size. Its class goes in by name, so a class of the
    // program's own must be registered before the dialog is created.
    void control(DWORD style, WORD id, const wchar_t* kind, const wchar_t* caption)
    {
        // Each item must start on a 32-bit boundary. The strings before it can leave an odd number
        // of words, and then one word of padding goes in.
        while (words_.size() % 2)
            words_.push_back(0);
        add(style | WS_CHILD | WS_VISIBLE);
        add(0);
        for (int place = 0; place < 4; ++place)
            words_.push_back(0);
        words_.push_back(id);
        add(kind);
        add(caption);
        words_.push_back(0); // no creation data
    }
    // Points into the vector, so it is to be fetched after the last control(): a later one may
    // move the words.
    const DLGTEMPLATE* get() const { return reinterpret_cast<const DLGTEMPLATE*>(words_.data()); }

private:
    // Low word first, as a DWORD lies in memory. add(0) picks this overload and writes two words,
    // where push_back(0) writes one.
    void add(DWORD value)
    {
        words_.push_back(LOWORD(value));
        words_.push_back(HIWORD(value));
    }
    void add(const std::wstring& text)
    {
        words_.insert(words_.end(), text.begin(), text.end());
        words_.push_back(0);
    }
    std::vector<WORD> words_;
};

// Lives in showGuide while the modal box runs. The box and the page both hold its address:
// guideEvents calls build and then layOut, and pageEvents turns scroll messages into scrollTo,
// which clamps every position. The children's real positions include scrolled_, so layOut and
// scrollTo must agree on it.
class Guide {
public:
    // At the zoom of the form it opens over: its words and pictures as large as the board's.
    Guide(const std::vector<platform::GuidePart>& parts, double zoom) : parts_(parts), zoom_(zoom) {}
    // Runs after the modal call has returned, when the controls that used the fonts and the brush
    // are gone.
    ~Guide()
    {
        DeleteObject(body_);
        DeleteObject(heading_);
        DeleteObject(groundBrush_);
    }
    // A copy would delete the same GDI handles a second time.
    Guide(const Guide&) = delete;
    Guide& operator=(const Guide&) = delete;

    void build(HWND box);
    // Sizes everything for the box's DPI, the box at the place given or in the screen's middle.
    void layOut(HWND box, const RECT* suggested);
    void scrollTo(int position);
    // The page's ground in the appearance shown, a brush made afresh when that changes.
    HBRUSH ground()
    {
        // The brush stays the guide's: the page lends it to Windows for the static controls'
        // backgrounds, so callers must not delete it. Comparing the colour on each call lets a
        // change of appearance take effect at the next repaint.
        if (!groundBrush_ || groundColor_ != shownChrome().ground) {
            DeleteObject(groundBrush_);
            groundColor_ = shownChrome().ground;
            groundBrush_ = CreateSolidBrush(static_cast<COLORREF>(groundColor_));
        }
        return groundBrush_;
    }
    double zoom() const { return zoom_; }
    void scrollBy(int lines) { scrollTo(scrolled_ + lines * line_); }
    // One line of the old page stays in view: a page of 400 with lines of 20 moves by 380. A page
    // lower than two lines still moves by a whole line.
    void scrollPages(int pages) { scrollTo(scrolled_ + pages * std::max(line_, pageHeight_ - line_)); }

private:
    // One entry for each part, at the same index as in parts_. The bullet is set for items only,
    // the picture only where the part has one.
    struct Shown {
        HWND text = nullptr, bullet = nullptr, picture = nullptr;
    };
    int textHeight(HFONT font, const std::wstring& text, int width, UINT format) const;

    // A reference: the caller's vector, and the pictures it points to, must outlive the box.
    const std::vector<platform::GuidePart>& parts_;
    const double zoom_;
    std::vector<Shown> shown_;
    HWND page_ = nullptr;
    HFONT body_ = nullptr, heading_ = nullptr;
    HBRUSH groundBrush_ = nullptr;
    Color groundColor_ = 0;
    // All in pixels. scrolled_ is how far the children now stand above their unscrolled places.
    int contentHeight_ = 0, pageHeight_ = 0, scrolled_ = 0, line_ = 1;
};

// Only for the page. A picture's window keeps its Picture in the same slot, and the page's own is
// null until build fills it, so callers check for null.
Guide* guideOf(HWND window) { return reinterpret_cast<Guide*>(GetWindowLongPtrW(window, GWLP_USERDATA)); }

// Made with no size; layOut places it. As a child of the page it asks the page for its colours and
// is destroyed with it.
HWND child(HWND parent, const wchar_t* kind, DWORD style, const std::string& text)
{
    return CreateWindowExW(0, kind, widen(text).c_str(), WS_CHILD | WS_VISIBLE | style, 0, 0, 0, 0, parent, nullptr,
                           GetModuleHandleW(nullptr), nullptr);
}

void Guide::build(HWND box)
{
    page_ = GetDlgItem(box, pageId);
    SetWindowLongPtrW(page_, GWLP_USERDATA, reinterpret_cast<LONG_PTR>(this));
    for (const platform::GuidePart& part : parts_) {
        Shown each;
        const bool caption = part.kind == platform::GuidePart::Kind::picture;
        each.text = child(page_, L"STATIC", SS_NOPREFIX | (caption ? SS_CENTER : SS_LEFT), part.text);
        if (part.kind == platform::GuidePart::Kind::item)
            each.bullet = child(page_, L"STATIC", SS_NOPREFIX, "\u2022");
        if (part.picture) {
            each.picture = child(page_, pictureClass, 0, part.text); // its name, for screen readers
            // The window only borrows the picture; pictureEvents reads the pointer back at each
            // paint.
            SetWindowLongPtrW(each.picture, GWLP_USERDATA, reinterpret_cast<LONG_PTR>(part.picture));
        }
        // Pushed for parts without a picture or bullet too, so that layOut can use one index for
        // both lists.
        shown_.push_back(each);
    }
}

// Measures without drawing: DT_CALCRECT keeps the width and lowers the bottom to fit the wrapped
// lines. DT_NOPREFIX matches the controls' SS_NOPREFIX, so an ampersand counts as the letter it is
// shown as.
int Guide::textHeight(HFONT font, const std::wstring& text, int width, UINT format) const
{
    const HDC screen = GetDC(page_);
    const HGDIOBJ before = SelectObject(screen, font);
    RECT r{0, 0, width, 0};
    DrawTextW(screen, text.c_str(), static_cast<int>(text.size()), &r, format | DT_CALCRECT | DT_WORDBREAK | DT_NOPREFIX);
    SelectObject(screen, before);
    ReleaseDC(page_, screen);
    return r.bottom;
}

// Runs once when the box opens, with no suggested place, and again at each DPI change. Fonts come
// first, since widths and heights are measured with them; then the parts are stacked, the box is
// sized round them, and the scroll bar is set last.
void Guide::layOut(HWND box, const RECT* suggested)
{
    using Kind = platform::GuidePart::Kind;
    const UINT dpi = GetDpiForWindow(box);
    NONCLIENTMETRICSW metrics{};
    metrics.cbSize = sizeof metrics;
    SystemParametersInfoForDpi(SPI_GETNONCLIENTMETRICS, sizeof metrics, &metrics, 0, dpi);
    // On a second layout these are the fonts of the old DPI; the first time they are null. The
    // loops below hand the new ones to every control.
    DeleteObject(body_);
    DeleteObject(heading_);
    // In the face the captions are set in for these words: Segoe UI, or one that has their glyphs
    // (Japanese and Chinese under Wine).
    std::wstring words;
    // One face for the whole guide, chosen from all its words together, so that paragraphs don't
    // differ in face.
    for (const platform::GuidePart& part : parts_)
        words += widen(part.text);
    wcsncpy(metrics.lfMessageFont.lfFaceName, captionFace(words), LF_FACESIZE - 1);
    // wcsncpy leaves no terminator when the name fills the space.
    metrics.lfMessageFont.lfFaceName[LF_FACESIZE - 1] = L'\0';
    // The sign is kept, and with it the meaning: a negative height is that of the characters,
    // without the internal leading. At a zoom of 1.5, -12 becomes -18.
    metrics.lfMessageFont.lfHeight = static_cast<LONG>(std::lround(metrics.lfMessageFont.lfHeight * zoom_));
    body_ = CreateFontIndirectW(&metrics.lfMessageFont);
    LOGFONTW bold = metrics.lfMessageFont;
    bold.lfWeight = FW_BOLD;
    bold.lfHeight = static_cast<LONG>(bold.lfHeight * headingGrowth);
    heading_ = CreateFontIndirectW(&bold);

    const HDC screen = GetDC(page_);
    const HGDIOBJ before = SelectObject(screen, body_);
    TEXTMETRICW letters{};
    GetTextMetricsW(screen, &letters);
    SelectObject(screen, before);
    ReleaseDC(page_, screen);
    // Not a rectangle but four numbers to convert: left and right go by the dialog font's width,
    // top and bottom by its height. With a base of 6 by 16 pixels the button becomes 75 by 28.
    RECT units{7, 7, 50, 14}; // the usual margin, and a button's size, in dialog units
    MapDialogRect(box, &units);
    const int margin = units.left, buttonWidth = units.right, buttonHeight = units.bottom;
    const int gap = letters.tmAveCharWidth, indent = 2 * letters.tmAveCharWidth;
    line_ = letters.tmHeight;
    // pictureEvents works out the same product when it paints; if the two differed, a picture
    // would not fill its window or would be cut off.
    const double pictureScale = scaleAt(dpi) * zoom_;

    // As wide as a paragraph, or as the widest row of pictures.
    int width = letters.tmAveCharWidth * lineCharacters, row = 0;
    // row adds up neighbouring pictures, each with a gap after it, and starts again at any other
    // part. The last gap doesn't count: two pictures of 200 with a gap of 8 make 416, so the page
    // must be at least 408 wide.
    for (std::size_t at = 0; at < parts_.size(); ++at) {
        row = parts_[at].kind == Kind::picture && parts_[at].picture ? row + toDevice(parts_[at].picture->width(), pictureScale) + gap : 0;
        width = std::max(width, row - gap);
    }

    // y counts from the top of the content, without margin or scrolling. Each MoveWindow adds the
    // margin and takes off scrolled_, because a page scrolled down must be laid out again where it
    // stands.
    int y = 0;
    for (std::size_t at = 0; at < parts_.size(); ++at) {
        const platform::GuidePart& part = parts_[at];
        const Shown& each = shown_[at];
        const std::wstring text = widen(part.text);
        const HFONT font = part.kind == Kind::heading ? heading_ : body_;
        SendMessageW(each.text, WM_SETFONT, reinterpret_cast<WPARAM>(font), FALSE);
        if (each.bullet)
            SendMessageW(each.bullet, WM_SETFONT, reinterpret_cast<WPARAM>(body_), FALSE);
        // Half a line more above a heading, but not above one that opens the guide.
        if (part.kind == Kind::heading && at > 0)
            y += line_ / 2;
        if (part.kind != Kind::picture) {
            // An item's text gives up the indent to its bullet and wraps in what is left: of 448
            // pixels with an indent of 14, 434.
            const int left = each.bullet ? indent : 0, height = textHeight(font, text, width - left, 0);
            if (each.bullet)
                MoveWindow(each.bullet, margin, margin + y - scrolled_, indent, line_, FALSE);
            MoveWindow(each.text, margin + left, margin + y - scrolled_, width - left, height, FALSE);
            y += height + line_ / 3;
            continue;
        }
        // A run of panels side by side, each picture over its caption.
        int x = 0, tallest = 0;
        // Moves the outer loop's index on through the whole run, so part and each above stand for
        // its first panel only.
        for (; at < parts_.size() && parts_[at].kind == Kind::picture; ++at) {
            const Shown& panel = shown_[at];
            const platform::Picture* picture = parts_[at].picture;
            const int w = picture ? toDevice(picture->width(), pictureScale) : letters.tmAveCharWidth * 12;
            const int h = picture ? toDevice(picture->height(), pictureScale) : 0;
            if (panel.picture)
                MoveWindow(panel.picture, margin + x, margin + y - scrolled_, w, h, FALSE);
            SendMessageW(panel.text, WM_SETFONT, reinterpret_cast<WPARAM>(body_), FALSE);
            // A caption is one gap wider than its picture and starts half a gap to its left, so
            // neighbouring captions meet without overlapping. With a picture of 200 and a gap of
            // 8, the caption runs from -4 to 204, where the next one starts.
            const int captionWidth = w + gap, captionHeight = textHeight(body_, widen(parts_[at].text), captionWidth, DT_CENTER);
            MoveWindow(panel.text, margin + x - gap / 2, margin + y + h + gap / 2 - scrolled_, captionWidth, captionHeight, FALSE);
            tallest = std::max(tallest, h + gap / 2 + captionHeight);
            x += w + gap;
        }
        // The run ended one past its last panel, and the outer loop steps on again; without this
        // the part after the pictures would be skipped.
        --at;
        y += tallest + line_ / 2;
    }
    contentHeight_ = y + 2 * margin;

    // The box: the page and OK below it, as high as the guide or two thirds of the screen.
    const int bar = GetSystemMetricsForDpi(SM_CXVSCROLL, dpi);
    const RECT work = suggested ? *suggested : workAreaOf(box);
    const int room = (work.bottom - work.top) * 2 / 3;
    // Two margins inside the page, beside the text, and two round the page; the bar's width is
    // kept free even when the bar is hidden, so the text's width holds either way.
    const int clientWidth = width + 2 * margin + bar + 2 * margin;
    // The three margins lie above the page, between it and OK, and below OK. A guide of 300 with
    // margins of 11 and a button of 23 needs 356; pageHeight_ below takes the same 56 off again,
    // and nothing is left to scroll.
    const int clientHeight = std::min(room, contentHeight_ + 3 * margin + buttonHeight);
    RECT frame{0, 0, clientWidth, clientHeight};
    // Grows the client size by the caption and borders of the box's own styles at this DPI;
    // SetWindowPos takes the outer size.
    AdjustWindowRectExForDpi(&frame, static_cast<DWORD>(GetWindowLongPtrW(box, GWL_STYLE)), FALSE,
                             static_cast<DWORD>(GetWindowLongPtrW(box, GWL_EXSTYLE)), dpi);
    const int outerWidth = frame.right - frame.left, outerHeight = frame.bottom - frame.top;
    const RECT area = workAreaOf(box);
    const int left = suggested ? suggested->left : area.left + (area.right - area.left - outerWidth) / 2;
    const int top = suggested ? suggested->top : area.top + (area.bottom - area.top - outerHeight) / 2;
    SetWindowPos(box, nullptr, left, top, outerWidth, outerHeight, SWP_NOZORDER | SWP_NOACTIVATE);
    pageHeight_ = clientHeight - 3 * margin - buttonHeight;
    MoveWindow(page_, margin, margin, clientWidth - 2 * margin, pageHeight_, TRUE);
    MoveWindow(GetDlgItem(box, IDOK), clientWidth - margin - buttonWidth, clientHeight - margin - buttonHeight, buttonWidth,
               buttonHeight, TRUE);
    // Needs both new heights. It sets the bar's range, and if the old position now lies past the
    // end, it moves the children back by the difference.
    scrollTo(scrolled_);
    // The children were moved without repainting; this repaints the page once, with all of them in
    // place.
    InvalidateRect(page_, nullptr, TRUE);
}

void Guide::scrollTo(int position)
{
    // The last position shows the content's end at the page's bottom: 900 of content on a page of
    // 400 gives 500. Content that fits gives 0.
    const int last = std::max(0, contentHeight_ - pageHeight_);
    position = std::clamp(position, 0, last);
    SCROLLINFO info{};
    info.cbSize = sizeof info;
    info.fMask = SIF_RANGE | SIF_PAGE | SIF_POS;
    // The range includes its last number, hence the -1. Windows lets the thumb go to nMax - nPage
    // + 1, here 899 - 400 + 1 = 500, the same as last, and hides the bar when the page holds
    // everything.
    info.nMax = contentHeight_ - 1;
    info.nPage = static_cast<UINT>(std::max(0, pageHeight_));
    info.nPos = position;
    SetScrollInfo(page_, SB_VERT, &info, TRUE);
    // Going down moves the content up: from 0 to 40 the shift is -40. SW_SCROLLCHILDREN moves the
    // controls themselves, which keeps their places in step with scrolled_.
    if (position != scrolled_)
        ScrollWindowEx(page_, 0, scrolled_ - position, nullptr, nullptr, nullptr, nullptr,
                       SW_SCROLLCHILDREN | SW_INVALIDATE | SW_ERASE);
    scrolled_ = position;
}

// The page exists before build gives it its guide, so messages that come earlier find none and
// must do without.
LRESULT CALLBACK pageEvents(HWND page, UINT message, WPARAM w, LPARAM l)
{
    Guide* guide = guideOf(page);
    switch (message) {
    case WM_CTLCOLORSTATIC: { // the guide's text in the appearance's colours
        const HDC dc = reinterpret_cast<HDC>(w);
        SetTextColor(dc, static_cast<COLORREF>(shownChrome().text));
        SetBkColor(dc, static_cast<COLORREF>(shownChrome().ground));
        // Windows fills the control with this brush; the colour set above lies behind the letters
        // only, so both must be the same ground.
        return guide ? reinterpret_cast<LRESULT>(guide->ground()) : 0;
    }
    case WM_ERASEBKGND: {
        RECT whole;
        GetClientRect(page, &whole);
        if (guide)
            FillRect(reinterpret_cast<HDC>(w), &whole, guide->ground());
        // Tells Windows that the background is done; the class has no brush to do it with.
        return 1;
    }
    // Otherwise the dialog would take the arrow keys to move the focus, and they would not reach
    // WM_KEYDOWN below.
    case WM_GETDLGCODE: return DLGC_WANTARROWS;
    case WM_VSCROLL:
        if (!guide)
            break;
        switch (LOWORD(w)) {
        case SB_LINEUP: guide->scrollBy(-1); break;
        case SB_LINEDOWN: guide->scrollBy(1); break;
        case SB_PAGEUP: guide->scrollPages(-1); break;
        case SB_PAGEDOWN: guide->scrollPages(1); break;
        case SB_TOP: guide->scrollTo(0); break;
        // Far past any end; scrollTo brings it back to the last position.
        case SB_BOTTOM: guide->scrollTo(1 << 30); break;
        // The message itself carries only 16 bits of the position; GetScrollInfo gives all 32.
        case SB_THUMBTRACK:
        case SB_THUMBPOSITION: {
            SCROLLINFO info{};
            info.cbSize = sizeof info;
            info.fMask = SIF_TRACKPOS;
            GetScrollInfo(page, SB_VERT, &info);
            guide->scrollTo(info.nTrackPos);
            break;
        }
        }
        return 0;
    case WM_MOUSEWHEEL:
        // Turning the wheel away gives a positive delta and must go up, hence the minus: one notch
        // of 120 is -3 lines.
        if (guide)
            guide->scrollBy(-3 * GET_WHEEL_DELTA_WPARAM(w) / WHEEL_DELTA);
        return 0;
    case WM_KEYDOWN:
        if (!guide)
            break;
        switch (w) {
        case VK_UP: guide->scrollBy(-1); return 0;
        case VK_DOWN: guide->scrollBy(1); return 0;
        case VK_PRIOR: guide->scrollPages(-1); return 0;
        case VK_NEXT: guide->scrollPages(1); return 0;
        case VK_HOME: guide->scrollTo(0); return 0;
        case VK_END: guide->scrollTo(1 << 30); return 0;
        }
        break;
    }
    return DefWindowProcW(page, message, w, l);
}

// The back buffer covers the whole client area, and the class has no background brush, so a
// picture doesn't flicker between erasing and painting.
LRESULT CALLBACK pictureEvents(HWND view, UINT message, WPARAM w, LPARAM l)
{
    if (message == WM_PAINT) {
        PAINTSTRUCT ps;
        const HDC screen = BeginPaint(view, &ps);
        RECT whole;
        GetClientRect(view, &whole);
        if (const auto* picture = reinterpret_cast<const platform::Picture*>(GetWindowLongPtrW(view, GWLP_USERDATA)))
            paintBuffered(screen, whole, picture->ground(), [&](Gdiplus::Graphics& g) {
                // The picture's parent is the page, which knows the guide and so the zoom.
                const Guide* guide = guideOf(GetParent(view));
                Canvas canvas(g, scaleAt(GetDpiForWindow(view)) * (guide ? guide->zoom() : 1));
                picture->paint(canvas);
            });
        // Called with or without a picture: until the area is validated, Windows keeps sending
        // WM_PAINT.
        EndPaint(view, &ps);
        return 0;
    }
    return DefWindowProcW(view, message, w, l);
}

void registerClasses()
{
    // Runs once in the program's life; registering the same names for a second guide would fail.
    static const bool registered = [] {
        WNDCLASSEXW page{};
        page.cbSize = sizeof page;
        page.lpfnWndProc = pageEvents;
        page.hInstance = GetModuleHandleW(nullptr);
        page.hCursor = LoadCursorW(nullptr, IDC_ARROW);
        page.hbrBackground = nullptr; // the appearance's, on WM_ERASEBKGND
        page.lpszClassName = pageClass;
        WNDCLASSEXW picture = page;
        picture.lpfnWndProc = pictureEvents;
        picture.hbrBackground = nullptr; // painted whole
        picture.lpszClassName = pictureClass;
        return RegisterClassExW(&page) && RegisterClassExW(&picture);
    }();
    if (!registered)
        platform::fatal(platform::misuseFailure, "the guide's window classes could not be registered");
}

INT_PTR CALLBACK guideEvents(HWND box, UINT message, WPARAM w, LPARAM l)
{
    auto* guide = reinterpret_cast<Guide*>(GetWindowLongPtrW(box, DWLP_USER));
    switch (message) {
    case WM_INITDIALOG:
        guide = reinterpret_cast<Guide*>(l);
        // Kept for the messages that follow, since only this one brings the guide in l.
        SetWindowLongPtrW(box, DWLP_USER, l);
        // In this order: layOut measures through the page that build finds, and places the
        // controls that build makes.
        guide->build(box);
        guide->layOut(box, nullptr);
        darkenTitleBar(box, true);
        // The page is the first tab stop, and Windows would give it the focus if this case
        // returned TRUE.
        SetFocus(GetDlgItem(box, IDOK));
        return FALSE; // the focus is set
    case WM_DPICHANGED:
        guide->layOut(box, reinterpret_cast<const RECT*>(l));
        return TRUE;
    // The page answers the wheel itself and never hands it to DefWindowProcW, which would pass it
    // up to this box again, and round in a circle.
    case WM_MOUSEWHEEL: // from OK, which has the focus: the page scrolls
        SendMessageW(GetDlgItem(box, pageId), message, w, l);
        return TRUE;
    case WM_COMMAND:
        // IDCANCEL comes from Esc and from the title bar's close button; the box has no control
        // with that number.
        if (LOWORD(w) == IDOK || LOWORD(w) == IDCANCEL) {
            EndDialog(box, IDOK);
            return TRUE;
        }
        break;
    }
    return FALSE;
}
} // namespace

// Keeps no list of guides: it looks through the calling thread's top-level windows, so it must run
// on the thread that shows them. Erasing fetches the new ground brush, and with RDW_ALLCHILDREN
// the texts ask for their colours again and the pictures repaint.
void repaintGuides()
{
    EnumThreadWindows(GetCurrentThreadId(), [](HWND window, LPARAM) {
        if (const HWND page = FindWindowExW(window, nullptr, pageClass, nullptr)) {
            darkenTitleBar(window, false);
            RedrawWindow(page, nullptr, nullptr, RDW_INVALIDATE | RDW_ERASE | RDW_ALLCHILDREN);
        }
        // Goes on to the next window, whether or not this one was a guide.
        return TRUE;
    }, 0);
}

// A message box about sixty characters a line, taller than two thirds of the screen.
bool tooTallForMessageBox(HWND owner, const std::wstring& text)
{
    NONCLIENTMETRICSW metrics{};
    metrics.cbSize = sizeof metrics;
    // Without the font there is nothing to measure, and the text counts as fitting.
    if (!SystemParametersInfoW(SPI_GETNONCLIENTMETRICS, sizeof metrics, &metrics, 0))
        return false;
    const HDC screen = GetDC(nullptr);
    const HFONT font = CreateFontIndirectW(&metrics.lfMessageFont);
    const HGDIOBJ before = SelectObject(screen, font);
    TEXTMETRICW letters{};
    GetTextMetricsW(screen, &letters);
    RECT wrapped{0, 0, letters.tmAveCharWidth * noteCharacters, 0};
    DrawTextW(screen, text.c_str(), static_cast<int>(text.size()), &wrapped, DT_CALCRECT | DT_WORDBREAK | DT_NOPREFIX);
    // A font must be out of the device context before it is deleted.
    SelectObject(screen, before);
    DeleteObject(font);
    ReleaseDC(nullptr, screen);
    const RECT work = workAreaOf(owner);
    // Compares the text alone, without the box's title, margins or button. On a work area 1040
    // high the limit is 693 pixels.
    return wrapped.bottom > (work.bottom - work.top) * 2 / 3;
}

} // namespace tk::win32

namespace tk::platform {

// Returns only when the guide is closed: DialogBoxIndirectParamW runs its own message loop until
// EndDialog, so the guide, the template and the caller's parts last as long as the windows that
// use them.
void showGuide(const std::string& title, const std::vector<GuidePart>& parts)
{
    // Before the box is made: its template names the page's class, and without it the dialog could
    // not be created.
    win32::registerClasses();
    const win32::CommonControls themed;
    win32::Template box(win32::widen(title), 2);
    // The page comes before OK, which makes it the first in the tab order.
    box.control(WS_TABSTOP | WS_VSCROLL, win32::pageId, win32::pageClass, L"");
    // The box shows no access keys, as Windows' own OK.
    box.control(BS_DEFPUSHBUTTON | WS_TABSTOP, IDOK, L"BUTTON", win32::widen(withoutAccessKey(tr("OK"))).c_str());
    const HWND owner = win32::shownForm();
    // Dividing the DPI's scale out of the form's leaves the zoom alone: 2.25 on a screen at 1.5
    // gives 1.5. layOut multiplies by the scale of the box's own DPI, which may change while it is
    // open. Without a form the zoom is 1.
    win32::Guide guide(parts, owner ? win32::scaleOf(owner) / win32::scaleAt(GetDpiForWindow(owner)) : 1);
    DialogBoxIndirectParamW(GetModuleHandleW(nullptr), box.get(), owner, win32::guideEvents,
                            reinterpret_cast<LPARAM>(&guide));
}

} // namespace tk::platform
