#include "toolkit/qt/appearance.h"
#include "toolkit/qt/window.h"

#include <QActionGroup>
#include <QMenu>
#include <QMenuBar>
#include <QPointer>

#include <vector>

namespace tk {

namespace {

Qt::KeyboardModifiers modifiersOf(std::int16_t shift)
{
    Qt::KeyboardModifiers modifiers;
    if (shift & vbShiftMask)
        modifiers |= Qt::ShiftModifier;
    if (shift & vbCtrlMask)
        modifiers |= Qt::ControlModifier;
    if (shift & vbAltMask)
        modifiers |= Qt::AltModifier;
    if (shift & vbMetaMask)
        modifiers |= Qt::MetaModifier;
    return modifiers;
}

// Qt's keys for a key of the toolkit's: a letter's and a digit's are ASCII's; + is = too, where
// they share a key.
QList<QKeyCombination> keysOf(std::int16_t key)
{
    constexpr Qt::KeyboardModifier keypad = Qt::KeypadModifier;
    if (key >= vbKeyF1 && key <= vbKeyF12)
        return {Qt::Key(Qt::Key_F1 + (key - vbKeyF1))};
    if (key >= vbKeyNumpad0 && key <= vbKeyNumpad0 + 9)
        return {QKeyCombination(keypad, Qt::Key(Qt::Key_0 + (key - vbKeyNumpad0)))};
    switch (key) {
    case vbKeyPlus: return {Qt::Key_Plus, Qt::Key_Equal};
    case vbKeyMinus: return {Qt::Key_Minus};
    case vbKeyAdd: return {QKeyCombination(keypad, Qt::Key_Plus)};
    case vbKeySubtract: return {QKeyCombination(keypad, Qt::Key_Minus)};
    default: return {Qt::Key(key)};
    }
}

// The item's shortcut first, as its menu shows it, then the keys that give its command too.
QList<QKeySequence> sequencesOf(const platform::MenuSpec& spec)
{
    QList<QKeySequence> sequences;
    for (const Shortcut& shortcut : {spec.shortcut, spec.keypad})
        if (shortcut.key)
            for (const QKeyCombination key : keysOf(shortcut.key))
                sequences.append(QKeySequence(QKeyCombination(key.keyboardModifiers() | modifiersOf(shortcut.shift), key.key())));
    return sequences;
}

// A heading's words: it has no access key, and Qt's styles draw a section's text as it stands.
QString headingText(const std::string& caption)
{
    return QString::fromStdString(caption).replace(QStringLiteral("&&"), QStringLiteral("&"));
}

class MenuItem final : public platform::MenuItem {
public:
    MenuItem(qt::Window& window, MenuItem* parent, const platform::MenuSpec& spec) : window_(&window), kind_(spec.kind)
    {
        if (!parent) {
            menu_ = new QMenu(QString::fromStdString(spec.caption), &window);
            qt::takeChrome(*menu_);
            window.menuBar()->addMenu(menu_);
            action_ = menu_->menuAction();
            window.menuTitlesChanged();
        } else if (spec.kind == MenuKind::separator) {
            action_ = parent->submenu()->addSeparator();
        } else if (spec.kind == MenuKind::heading) {
            // A section: its words above the group's rule where the style draws them (Fusion), a
            // separator named by them for screen readers, and passed over by the keyboard.
            action_ = parent->submenu()->addSection(headingText(spec.caption));
        } else {
            action_ = new QAction(QString::fromStdString(spec.caption), &window);
            parent->submenu()->addAction(action_);
            action_->setShortcuts(sequencesOf(spec));
            if (spec.kind != MenuKind::command)
                action_->setCheckable(true);
            if (spec.kind == MenuKind::choice)
                parent->choices()->addAction(action_);
        }
        if (parent)
            parent->lastChild_ = spec.kind;
        if (action_->isSeparator())
            return; // no state, and no click
        action_->setChecked(spec.checked);
        action_->setEnabled(spec.enabled);
        QObject::connect(action_, &QAction::triggered, action_, [this] {
            // The core decides what is checked: Qt's own toggle is undone first.
            if (action_->isCheckable())
                action_->setChecked(checked_);
            if (clicked_)
                clicked_();
        });
        checked_ = spec.checked;
    }
    ~MenuItem() override
    {
        if (!menu_ || action_ != menu_->menuAction())
            delete action_.data();
        delete menu_.data(); // with its own action, a menu bar's item
        for (const QPointer<QActionGroup>& run : choices_)
            delete run.data();
    }
    void caption(const std::string& text) override
    {
        if (action_)
            action_->setText(kind_ == MenuKind::heading ? headingText(text) : QString::fromStdString(text));
        if (window_ && menu_ && action_ == menu_->menuAction())
            window_->menuTitlesChanged();
    }
    void checked(bool on) override
    {
        checked_ = on;
        if (action_ && !action_->isSeparator())
            action_->setChecked(on);
    }
    void enabled(bool on) override
    {
        if (action_ && !action_->isSeparator())
            action_->setEnabled(on);
    }
    void onClick(std::function<void()> handler) override { clicked_ = std::move(handler); }

    // An item of a menu becomes a submenu when an item is put in it.
    QMenu* submenu()
    {
        if (!menu_) {
            menu_ = new QMenu(action_->text(), window_);
            qt::takeChrome(*menu_);
            action_->setMenu(menu_.data());
        }
        return menu_;
    }
    // The run of choice items its next choice joins, one checked at a time, which shows them as
    // a choice of one: a new run after an item of another kind, a separator or a heading.
    QActionGroup* choices()
    {
        if (choices_.empty() || lastChild_ != MenuKind::choice)
            choices_.push_back(new QActionGroup(window_));
        return choices_.back();
    }

private:
    QPointer<qt::Window> window_;
    QPointer<QMenu> menu_;
    QPointer<QAction> action_;
    std::vector<QPointer<QActionGroup>> choices_;
    MenuKind kind_;
    MenuKind lastChild_ = MenuKind::command; // the kind of the item last put in its menu
    bool checked_ = false;
    std::function<void()> clicked_;
};

} // namespace

std::unique_ptr<platform::MenuItem> platform::makeMenuItem(Window& window, MenuItem* parent, const MenuSpec& spec)
{
    // Both casts rely on the window and the parent having been made by this platform; a null
    // parent stays null and means the menu bar.
    return std::make_unique<tk::MenuItem>(static_cast<qt::Window&>(window), static_cast<tk::MenuItem*>(parent), spec);
}

} // namespace tk
