// A note too long for the screen (how to play, on a small one): MessageBoxW would grow past the
// screen's edges and hide its OK, so the note is shown in a box of its own, its text in a
// read-only edit control that scrolls, about sixty characters a line, two thirds of the
// screen high.
#include "toolkit/win32/win32.h"
#include "toolkit/words.h"

#include <string>
#include <vector>

namespace tk::win32 {

namespace {
constexpr int lineCharacters = 60;
constexpr int noteText = 100; // the edit control's number in the box

RECT workAreaOf(HWND window)
{
    MONITORINFO monitor{};
    monitor.cbSize = sizeof monitor;
    GetMonitorInfoW(MonitorFromWindow(window, MONITOR_DEFAULTTOPRIMARY), &monitor);
    return monitor.rcWork;
}

int roomOf(HWND owner)
{
    const RECT work = workAreaOf(owner);
    return (work.bottom - work.top) * 2 / 3;
}

// A dialog template in memory: the box, then each control, every part aligned as Windows wants.
class Template {
public:
    Template(const std::wstring& title, short width, short height)
    {
        add(DS_MODALFRAME | DS_SHELLFONT | WS_POPUP | WS_CAPTION | WS_SYSMENU);
        add(0);
        words_.push_back(2); // controls
        for (short place : {short(0), short(0), width, height})
            words_.push_back(static_cast<WORD>(place));
        words_.push_back(0); // no menu
        words_.push_back(0); // the standard class
        add(title);
        words_.push_back(8);
        add(L"MS Shell Dlg");
    }
    void control(DWORD style, short x, short y, short width, short height, WORD id, WORD kind, const wchar_t* caption)
    {
        if (words_.size() % 2)
            words_.push_back(0);
        add(style | WS_CHILD | WS_VISIBLE);
        add(0);
        for (short place : {x, y, width, height})
            words_.push_back(static_cast<WORD>(place));
        words_.push_back(id);
        words_.push_back(0xFFFF);
        words_.push_back(kind);
        add(caption);
        words_.push_back(0); // no creation data
    }
    const DLGTEMPLATE* get() const { return reinterpret_cast<const DLGTEMPLATE*>(words_.data()); }

private:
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

// The box two thirds of the screen high, in its middle; the text above OK, margins round both.
void layOut(HWND box)
{
    const RECT work = workAreaOf(box);
    RECT outer;
    GetWindowRect(box, &outer);
    const int width = outer.right - outer.left, height = roomOf(box);
    SetWindowPos(box, nullptr, work.left + (work.right - work.left - width) / 2,
                 work.top + (work.bottom - work.top - height) / 2, width, height, SWP_NOZORDER);
    RECT units{7, 7, 50, 14}; // the usual margin, and a button's size, in dialog units
    MapDialogRect(box, &units);
    const int margin = units.left, buttonWidth = units.right, buttonHeight = units.bottom;
    RECT client;
    GetClientRect(box, &client);
    MoveWindow(GetDlgItem(box, noteText), margin, margin, client.right - 2 * margin,
               client.bottom - 3 * margin - buttonHeight, FALSE);
    MoveWindow(GetDlgItem(box, IDOK), client.right - margin - buttonWidth, client.bottom - margin - buttonHeight,
               buttonWidth, buttonHeight, FALSE);
}

INT_PTR CALLBACK noteEvents(HWND box, UINT message, WPARAM w, LPARAM l)
{
    switch (message) {
    case WM_INITDIALOG:
        layOut(box); // first: text set in the control's first, tiny size would stay scrolled down
        SetDlgItemTextW(box, noteText, reinterpret_cast<const wchar_t*>(l));
        SetFocus(GetDlgItem(box, IDOK));
        return FALSE; // the focus is set
    case WM_COMMAND:
        if (LOWORD(w) == IDOK || LOWORD(w) == IDCANCEL) {
            EndDialog(box, IDOK);
            return TRUE;
        }
        break;
    }
    return FALSE;
}

// An edit control breaks lines at CR LF only.
std::wstring withReturns(const std::wstring& text)
{
    std::wstring lines;
    for (std::size_t at = 0; at < text.size(); ++at) {
        if (text[at] == L'\n' && (at == 0 || text[at - 1] != L'\r'))
            lines += L'\r';
        lines += text[at];
    }
    return lines;
}
} // namespace

bool tooTallForMessageBox(HWND owner, const std::wstring& text)
{
    NONCLIENTMETRICSW metrics{};
    metrics.cbSize = sizeof metrics;
    if (!SystemParametersInfoW(SPI_GETNONCLIENTMETRICS, sizeof metrics, &metrics, 0))
        return false;
    const HDC screen = GetDC(nullptr);
    const HFONT font = CreateFontIndirectW(&metrics.lfMessageFont);
    const HGDIOBJ before = SelectObject(screen, font);
    TEXTMETRICW letters{};
    GetTextMetricsW(screen, &letters);
    RECT wrapped{0, 0, letters.tmAveCharWidth * lineCharacters, 0};
    DrawTextW(screen, text.c_str(), static_cast<int>(text.size()), &wrapped, DT_CALCRECT | DT_WORDBREAK | DT_NOPREFIX);
    SelectObject(screen, before);
    DeleteObject(font);
    ReleaseDC(nullptr, screen);
    return wrapped.bottom > roomOf(owner);
}

void showLongNote(HWND owner, const std::wstring& text, const std::wstring& title)
{
    Template box(title, 4 * lineCharacters + 24, 200); // dialog units: about four to a character
    box.control(ES_MULTILINE | ES_READONLY | ES_AUTOVSCROLL | WS_VSCROLL | WS_BORDER | WS_TABSTOP, 0, 0, 10, 10,
                noteText, 0x0081, L"");
    // The box shows no access keys, as Windows' own OK.
    box.control(BS_DEFPUSHBUTTON | WS_TABSTOP, 0, 0, 50, 14, IDOK, 0x0080, widen(withoutAccessKey(tr("OK"))).c_str());
    const std::wstring lines = withReturns(text);
    DialogBoxIndirectParamW(GetModuleHandleW(nullptr), box.get(), owner, noteEvents, reinterpret_cast<LPARAM>(lines.c_str()));
}

} // namespace tk::win32
