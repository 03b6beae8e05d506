#include "toolkit/win32/win32.h"

#include <map>
#include <vector>

namespace tk {

namespace {

class MenuItem;
std::map<UINT, MenuItem*> byCommand;
UINT lastCommand = 0x1000; // clear of the dialog keys' IDOK and IDCANCEL
std::map<HWND, HACCEL> accelerators;

std::wstring shortcutText(const Shortcut& shortcut)
{
    std::wstring text;
    if (shortcut.shift & vbCtrlMask)
        text += L"Ctrl+";
    if (shortcut.shift & vbAltMask)
        text += L"Alt+";
    if (shortcut.shift & vbShiftMask)
        text += L"Shift+";
    if (shortcut.key >= vbKeyF1 && shortcut.key <= vbKeyF12)
        text += L"F" + std::to_wstring(shortcut.key - vbKeyF1 + 1);
    else
        text += static_cast<wchar_t>(shortcut.key); // a letter's or a digit's key code is its character
    return text;
}

class MenuItem final : public platform::MenuItem {
public:
    MenuItem(HWND form, MenuItem* parent, const platform::MenuSpec& spec)
        : form_(form), owner_(parent ? parent->submenu() : GetMenu(form)), command_(++lastCommand), spec_(spec)
    {
        if (!parent)
            popup_ = CreatePopupMenu();
        MENUITEMINFOW info{};
        info.cbSize = sizeof info;
        info.fMask = MIIM_FTYPE | MIIM_STRING | MIIM_ID | MIIM_STATE | (popup_ ? MIIM_SUBMENU : 0);
        info.fType = spec.kind == MenuKind::choice ? MFT_RADIOCHECK : MFT_STRING;
        info.fState = (spec.checked ? MFS_CHECKED : 0) | (spec.enabled ? 0 : MFS_DISABLED);
        info.wID = command_;
        info.hSubMenu = popup_;
        const std::wstring text = textOf(spec.caption);
        info.dwTypeData = const_cast<wchar_t*>(text.c_str());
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
    }
    void caption(const std::string& text) override
    {
        spec_.caption = text;
        const std::wstring wide = textOf(text);
        MENUITEMINFOW info{};
        info.cbSize = sizeof info;
        info.fMask = MIIM_STRING;
        info.dwTypeData = const_cast<wchar_t*>(wide.c_str());
        SetMenuItemInfoW(owner_, command_, FALSE, &info);
        DrawMenuBar(form_);
    }
    void checked(bool on) override { CheckMenuItem(owner_, command_, MF_BYCOMMAND | (on ? MF_CHECKED : MF_UNCHECKED)); }
    void enabled(bool on) override
    {
        EnableMenuItem(owner_, command_, MF_BYCOMMAND | (on ? MF_ENABLED : MF_GRAYED));
        DrawMenuBar(form_);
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

    void click() const
    {
        const std::function<void()> handler = clicked_; // the handler may drop this item
        if (handler)
            handler();
    }

private:
    std::wstring textOf(const std::string& caption) const
    {
        std::wstring text = win32::widen(caption);
        if (spec_.shortcut.key)
            text += L"\t" + shortcutText(spec_.shortcut);
        return text;
    }

    // The bar shows its change, and the form's shortcuts are made anew.
    void changed()
    {
        if (!IsWindow(form_))
            return;
        DrawMenuBar(form_);
        if (const auto old = accelerators.find(form_); old != accelerators.end()) {
            DestroyAcceleratorTable(old->second);
            accelerators.erase(old);
        }
        std::vector<ACCEL> table;
        for (const auto& [command, item] : byCommand)
            if (item->form_ == form_ && item->spec_.shortcut.key) {
                const std::int16_t shift = item->spec_.shortcut.shift;
                const BYTE virt = FVIRTKEY | (shift & vbCtrlMask ? FCONTROL : 0) | (shift & vbAltMask ? FALT : 0) |
                                  (shift & vbShiftMask ? FSHIFT : 0);
                table.push_back({virt, static_cast<WORD>(item->spec_.shortcut.key), static_cast<WORD>(command)});
                if (item->spec_.role == MenuRole::redo) // Windows' programs redo on Ctrl+Y as well
                    table.push_back({FVIRTKEY | FCONTROL, 'Y', static_cast<WORD>(command)});
            }
        if (!table.empty())
            accelerators[form_] = CreateAcceleratorTableW(table.data(), static_cast<int>(table.size()));
    }

    HWND form_;
    HMENU owner_;
    HMENU popup_ = nullptr;
    UINT command_;
    platform::MenuSpec spec_;
    std::function<void()> clicked_;
};

} // namespace

bool win32::clickMenu(UINT command)
{
    const auto found = byCommand.find(command);
    if (found == byCommand.end())
        return false;
    found->second->click();
    return true;
}

HACCEL win32::acceleratorsOf(HWND form)
{
    const auto found = accelerators.find(form);
    return found == accelerators.end() ? nullptr : found->second;
}

std::unique_ptr<platform::MenuItem> platform::makeMenuItem(Window& window, MenuItem* parent, const MenuSpec& spec)
{
    return std::make_unique<tk::MenuItem>(win32::handleOf(window), static_cast<tk::MenuItem*>(parent), spec);
}

} // namespace tk
