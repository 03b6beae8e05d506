#include "toolkit/win32/win32.h"

#include <oleacc.h>

#include <algorithm>
#include <map>
#include <memory>
#include <utility>
#include <vector>

namespace tk {

namespace {

class MenuItem;
std::map<UINT, MenuItem*> byCommand;
UINT lastCommand = 0x1000; // clear of the dialog keys' IDOK and IDCANCEL
// A form's bar: its window once made, and its shortcuts, made when first asked for after its
// items changed, not once for each item as the bar is built.
struct Bar {
    HWND form = nullptr;
    HACCEL table = nullptr;
    bool stale = true;
};
std::map<HMENU, Bar> bars;

// A heading's words, where a screen reader finds an owner-drawn item's (its item data).
struct Heading {
    MSAAMENUINFO named{MSAA_MENU_SIG, 0, nullptr};
    std::wstring words;
};

// A heading is set in the menu's font made bold.
HFONT headingFont(UINT dpi)
{
    NONCLIENTMETRICSW metrics{};
    metrics.cbSize = sizeof metrics;
    SystemParametersInfoForDpi(SPI_GETNONCLIENTMETRICS, sizeof metrics, &metrics, 0, dpi);
    metrics.lfMenuFont.lfWeight = FW_BOLD;
    return CreateFontIndirectW(&metrics.lfMenuFont);
}

// Its words start where the items' captions do, past the column of check marks.
int headingIndent(UINT dpi) { return GetSystemMetricsForDpi(SM_CXMENUCHECK, dpi) + 2 * GetSystemMetricsForDpi(SM_CXEDGE, dpi); }

class MenuItem final : public platform::MenuItem {
public:
    MenuItem(HMENU bar, MenuItem* parent, const platform::MenuSpec& spec)
        : bar_(bar), owner_(parent ? parent->submenu() : bar), command_(++lastCommand), spec_(spec)
    {
        if (!parent)
            popup_ = CreatePopupMenu();
        MENUITEMINFOW info{};
        info.cbSize = sizeof info;
        info.fMask = MIIM_FTYPE | MIIM_ID | MIIM_STATE | (popup_ ? MIIM_SUBMENU : 0);
        // A heading is a separator the menu's owner draws: the keyboard passes over it.
        info.fType = spec.kind == MenuKind::choice      ? MFT_RADIOCHECK
                     : spec.kind == MenuKind::separator ? MFT_SEPARATOR
                     : spec.kind == MenuKind::heading   ? MFT_SEPARATOR | MFT_OWNERDRAW
                                                        : MFT_STRING;
        info.fState = (spec.checked ? MFS_CHECKED : 0) | (spec.enabled ? 0 : MFS_DISABLED);
        info.wID = command_;
        info.hSubMenu = popup_;
        const std::wstring text = textOf(spec.caption);
        if (info.fType == MFT_STRING || info.fType == MFT_RADIOCHECK) {
            info.fMask |= MIIM_STRING;
            info.dwTypeData = const_cast<wchar_t*>(text.c_str());
        }
        if (spec.kind == MenuKind::heading) {
            heading_ = std::make_unique<Heading>();
            name(spec.caption);
            info.fMask |= MIIM_DATA;
            info.dwItemData = reinterpret_cast<ULONG_PTR>(heading_.get());
        }
        InsertMenuItemW(owner_, GetMenuItemCount(owner_), TRUE, &info);
        byCommand[command_] = this;
        changed();
    }
    ~MenuItem() override
    {
        byCommand.erase(command_);
        if (IsMenu(owner_)) // its parent's removal took it with it
            DeleteMenu(owner_, command_, MF_BYCOMMAND);
        changed();
        const HMENU bar = bar_;
        if (std::none_of(byCommand.begin(), byCommand.end(), [bar](const auto& item) { return item.second->bar_ == bar; }))
            if (const auto gone = bars.extract(bar); gone && gone.mapped().table)
                DestroyAcceleratorTable(gone.mapped().table);
    }
    void caption(const std::string& text) override
    {
        spec_.caption = text;
        if (heading_) {
            name(text);
            MENUITEMINFOW info{};
            info.cbSize = sizeof info;
            info.fMask = MIIM_FTYPE; // set again, the item is measured again
            info.fType = MFT_SEPARATOR | MFT_OWNERDRAW;
            SetMenuItemInfoW(owner_, command_, FALSE, &info);
            return;
        }
        const std::wstring wide = textOf(text);
        MENUITEMINFOW info{};
        info.cbSize = sizeof info;
        info.fMask = MIIM_STRING;
        info.dwTypeData = const_cast<wchar_t*>(wide.c_str());
        SetMenuItemInfoW(owner_, command_, FALSE, &info);
        redrawBar();
    }
    void checked(bool on) override { CheckMenuItem(owner_, command_, MF_BYCOMMAND | (on ? MF_CHECKED : MF_UNCHECKED)); }
    void enabled(bool on) override
    {
        EnableMenuItem(owner_, command_, MF_BYCOMMAND | (on ? MF_ENABLED : MF_GRAYED));
        redrawBar();
    }
    void onClick(std::function<void()> handler) override { clicked_ = std::move(handler); }

    // An item of a menu becomes a submenu when an item is put in it.
    HMENU submenu()
    {
        if (!popup_) {
            popup_ = CreatePopupMenu();
            MENUITEMINFOW info{};
            info.cbSize = sizeof info;
            info.fMask = MIIM_SUBMENU;
            info.hSubMenu = popup_;
            SetMenuItemInfoW(owner_, command_, FALSE, &info);
        }
        return popup_;
    }

    // Its lines in its form's accelerator table, if it has a shortcut there: Windows' programs
    // redo on Ctrl+Y as well.
    // The toolkit's keys are Windows' virtual-key codes; + is the = key's shifted character on
    // US keyboards, so it counts with Shift as well.
    void addAcceleratorsOn(HMENU bar, std::vector<ACCEL>& lines) const
    {
        if (bar != bar_ || !spec_.shortcut.key)
            return;
        const WORD command = static_cast<WORD>(command_);
        for (const Shortcut& shortcut : {spec_.shortcut, spec_.keypad}) {
            if (!shortcut.key)
                continue;
            const std::int16_t shift = shortcut.shift;
            const BYTE virt = FVIRTKEY | (shift & vbCtrlMask ? FCONTROL : 0) | (shift & vbAltMask ? FALT : 0) |
                              (shift & vbShiftMask ? FSHIFT : 0);
            lines.push_back({virt, static_cast<WORD>(shortcut.key), command});
            if (shortcut.key == vbKeyPlus && !(shift & vbShiftMask))
                lines.push_back({static_cast<BYTE>(virt | FSHIFT), static_cast<WORD>(shortcut.key), command});
        }
        if (spec_.role == MenuRole::redo)
            lines.push_back({FVIRTKEY | FCONTROL, 'Y', command});
    }

    const Heading* heading() const { return heading_.get(); }

    void click() const
    {
        const std::function<void()> handler = clicked_; // the handler may drop this item
        if (handler)
            handler();
    }

private:
    void name(const std::string& caption)
    {
        heading_->words = win32::widen(caption);
        heading_->named.cchWText = static_cast<DWORD>(heading_->words.size());
        heading_->named.pszWText = heading_->words.data();
    }

    std::wstring textOf(const std::string& caption) const
    {
        std::wstring text = win32::widen(caption);
        if (spec_.shortcut.key)
            text += L"\t" + win32::widen(shortcutText(spec_.shortcut));
        return text;
    }

    // Only a bar on screen: each redraw lays the form's frame out anew, and a bar filled before
    // its window is made is laid out with it (window.cpp).
    void redrawBar() const
    {
        const auto found = bars.find(bar_);
        if (found != bars.end() && IsWindowVisible(found->second.form))
            DrawMenuBar(found->second.form);
    }

    // The bar shows its change, and the form's shortcuts are made anew when next asked for.
    void changed() const
    {
        if (!IsMenu(bar_))
            return; // gone with its window
        redrawBar();
        bars[bar_].stale = true;
    }

    HMENU bar_;
    HMENU owner_;
    HMENU popup_ = nullptr;
    UINT command_;
    platform::MenuSpec spec_;
    std::unique_ptr<Heading> heading_;
    std::function<void()> clicked_;
};

const Heading* headingOf(UINT command)
{
    const auto found = byCommand.find(command);
    return found == byCommand.end() ? nullptr : found->second->heading();
}

} // namespace

bool win32::measureMenuItem(HWND form, MEASUREITEMSTRUCT& item)
{
    const Heading* heading = headingOf(item.itemID);
    if (!heading)
        return false;
    const UINT dpi = GetDpiForWindow(form);
    const HDC dc = GetDC(form);
    const HFONT font = headingFont(dpi);
    const HGDIOBJ before = SelectObject(dc, font);
    RECT box{};
    DrawTextW(dc, heading->words.c_str(), -1, &box, DT_CALCRECT | DT_SINGLELINE | DT_HIDEPREFIX);
    SelectObject(dc, before);
    DeleteObject(font);
    ReleaseDC(form, dc);
    item.itemWidth = static_cast<UINT>(box.right + headingIndent(dpi));
    item.itemHeight = static_cast<UINT>(box.bottom + 2 * GetSystemMetricsForDpi(SM_CYEDGE, dpi));
    return true;
}

bool win32::drawMenuItem(HWND form, const DRAWITEMSTRUCT& item)
{
    const Heading* heading = headingOf(item.itemID);
    if (!heading)
        return false;
    const UINT dpi = GetDpiForWindow(form);
    FillRect(item.hDC, &item.rcItem, GetSysColorBrush(COLOR_MENU));
    const HFONT font = headingFont(dpi);
    const HGDIOBJ before = SelectObject(item.hDC, font);
    SetBkMode(item.hDC, TRANSPARENT);
    SetTextColor(item.hDC, GetSysColor(COLOR_MENUTEXT));
    RECT box = item.rcItem;
    box.left += headingIndent(dpi);
    DrawTextW(item.hDC, heading->words.c_str(), -1, &box, DT_SINGLELINE | DT_VCENTER | DT_LEFT | DT_HIDEPREFIX);
    SelectObject(item.hDC, before);
    DeleteObject(font);
    return true;
}

bool win32::clickMenu(UINT command)
{
    const auto found = byCommand.find(command);
    if (found == byCommand.end())
        return false;
    found->second->click();
    return true;
}

void win32::barMade(HMENU bar, HWND form) { bars[bar].form = form; }

HACCEL win32::acceleratorsOf(HWND form)
{
    const HMENU bar = GetMenu(form);
    const auto found = bar ? bars.find(bar) : bars.end();
    if (found == bars.end())
        return nullptr;
    Bar& made = found->second;
    if (made.stale) {
        if (made.table)
            DestroyAcceleratorTable(std::exchange(made.table, nullptr));
        std::vector<ACCEL> lines;
        for (const auto& [command, item] : byCommand)
            item->addAcceleratorsOn(bar, lines);
        if (!lines.empty())
            made.table = CreateAcceleratorTableW(lines.data(), static_cast<int>(lines.size()));
        made.stale = false;
    }
    return made.table;
}

std::unique_ptr<platform::MenuItem> platform::makeMenuItem(Window& window, MenuItem* parent, const MenuSpec& spec)
{
    return std::make_unique<tk::MenuItem>(win32::barOf(window), static_cast<tk::MenuItem*>(parent), spec);
}

} // namespace tk
