#include "toolkit/menu.h"
#include "toolkit/fatal.h"
#include "toolkit/form_window.h"
#include "toolkit/later_queue.h"
#include "toolkit/platform.h"

#include <algorithm>

namespace tk {

namespace {
bool namesAKey(std::int16_t key)
{
    return key == 0 || (key >= 'A' && key <= 'Z') || (key >= '0' && key <= '9') || (key >= vbKeyF1 && key <= vbKeyF12) ||
           key == vbKeyPlus || key == vbKeyMinus;
}

// The keypad's key for the same command, as desktop programs answer Ctrl with the keypad's +
// as they answer Ctrl++: none for a letter or a function key.
Shortcut onTheKeypad(Shortcut shortcut)
{
    if (shortcut.key >= '0' && shortcut.key <= '9')
        return {shortcut.shift, static_cast<std::int16_t>(vbKeyNumpad0 + (shortcut.key - '0'))};
    if (shortcut.key == vbKeyPlus || shortcut.key == vbKeyMinus)
        return {shortcut.shift, shortcut.key == vbKeyPlus ? vbKeyAdd : vbKeySubtract};
    return {};
}

bool partsGroups(MenuKind kind) { return kind == MenuKind::separator || kind == MenuKind::heading; }

// An item as a misuse's line names it.
std::string named(const MenuDesign& item)
{
    if (item.Kind == MenuKind::separator)
        return "menu separator";
    return (item.Kind == MenuKind::heading ? "menu heading " : "menu ") + item.Caption;
}

// An "&" not doubled marks an access key.
bool marksAnAccessKey(const std::string& caption)
{
    for (std::size_t at = 0; at < caption.size(); ++at)
        if (caption[at] == '&' && (at + 1 == caption.size() || caption[++at] != '&'))
            return true;
    return false;
}

// A separator has no words, and a heading, which no one chooses, no access key.
void checkCaption(MenuKind kind, const std::string& caption)
{
    if (kind == MenuKind::separator && !caption.empty())
        detail::misuse("menu separator has the caption " + caption);
    if (kind == MenuKind::heading && marksAnAccessKey(caption))
        detail::misuse("menu heading " + caption + " has an access key");
}
} // namespace

Menu::Menu(detail::FormWindow& window, const Design& design) : window_(window), now_(design)
{
    std::vector<Menu*>& menus = window_.menus();
    if (design.Level > 0) {
        const auto above = std::find_if(menus.rbegin(), menus.rend(), [&](const Menu* m) { return m->now_.Level < design.Level; });
        if (above == menus.rend() || (*above)->now_.Level != design.Level - 1)
            detail::misuse("menu " + design.Caption + " at level " + std::to_string(design.Level) +
                           " has no menu at level " + std::to_string(design.Level - 1) + " above it");
        parent_ = *above;
        if (partsGroups(parent_->now_.Kind))
            detail::misuse("menu " + design.Caption + " at level " + std::to_string(design.Level) + " is under a " +
                           named(parent_->now_) + ", which has no menu");
    } else if (design.Level < 0) {
        detail::misuse("menu " + design.Caption + " has level " + std::to_string(design.Level));
    } else if (partsGroups(design.Kind)) {
        detail::misuse(named(design) + " is on the menu bar, not in a menu");
    }
    if (!namesAKey(design.Shortcut.key) || (design.Shortcut.key == 0 && design.Shortcut.shift != 0))
        detail::misuse("menu " + design.Caption + " has a shortcut of no key");
    if (partsGroups(design.Kind) && (design.Shortcut.key != 0 || design.Shortcut.shift != 0))
        detail::misuse(named(design) + " has a shortcut");
    checkCaption(design.Kind, design.Caption);
    platformItem_ = platform::makeMenuItem(window_.platformWindow(), parent_ ? parent_->platformItem_.get() : nullptr,
                                           {design.Caption, design.Shortcut, onTheKeypad(design.Shortcut), design.Kind,
                                            design.Checked, design.Enabled, design.Role});
    platformItem_->onClick([this] { clicked(); });
    menus.push_back(this);
}

Menu::~Menu()
{
    std::erase(window_.menus(), this);
    // Gone once control is back in the event loop: a click may unload the form.
    detail::freeLater(std::move(platformItem_));
}

void Menu::Caption(const std::string& caption)
{
    checkCaption(now_.Kind, caption);
    now_.Caption = caption;
    platformItem_->caption(caption);
}

void Menu::Checked(bool checked)
{
    // An unchanged value is not passed to the platform. Setting the mark from code does not run
    // the click handler.
    if (checked == now_.Checked)
        return;
    now_.Checked = checked;
    platformItem_->checked(checked);
}

void Menu::Enabled(bool enabled)
{
    if (enabled == now_.Enabled)
        return;
    now_.Enabled = enabled;
    platformItem_->enabled(enabled);
}

void Menu::clicked()
{
    if (!now_.Enabled || partsGroups(now_.Kind) || !window_.takesInput() || detail::deferred().modal())
        return;
    if (now_.Kind == MenuKind::check)
        Checked(!now_.Checked);
    if (now_.Kind == MenuKind::choice) {
        // The run of choice items round this one among the items of its menu: a separator, a
        // heading or any other item ends it.
        std::vector<Menu*> siblings;
        for (Menu* menu : window_.menus())
            if (menu->parent_ == parent_ && menu->now_.Level == now_.Level)
                siblings.push_back(menu);
        const auto at = std::find(siblings.begin(), siblings.end(), this);
        auto first = at, last = at;
        while (first != siblings.begin() && (*(first - 1))->now_.Kind == MenuKind::choice)
            --first;
        while (last + 1 != siblings.end() && (*(last + 1))->now_.Kind == MenuKind::choice)
            ++last;
        for (auto it = first; it <= last; ++it)
            (*it)->Checked(*it == this);
    }
    const std::function<void()> handler = handler_; // the handler may unload the form, and this menu
    if (handler)
        handler();
}

} // namespace tk
