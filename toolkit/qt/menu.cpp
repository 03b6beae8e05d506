#include "toolkit/qt/appearance.h"
#include "toolkit/qt/window.h"

#include <QActionGroup>
#include <QMenu>
#include <QMenuBar>
#include <QPointer>

namespace tk {

namespace {

QKeySequence sequenceOf(const Shortcut& shortcut)
{
    if (!shortcut.key)
        return {};
    const int key = shortcut.key >= vbKeyF1 && shortcut.key <= vbKeyF12 ? Qt::Key_F1 + (shortcut.key - vbKeyF1)
                                                                          : shortcut.key; // Qt's letters and digits are ASCII's
    int modifiers = 0;
    if (shortcut.shift & vbShiftMask)
        modifiers |= Qt::SHIFT;
    if (shortcut.shift & vbCtrlMask)
        modifiers |= Qt::CTRL;
    if (shortcut.shift & vbAltMask)
        modifiers |= Qt::ALT;
    if (shortcut.shift & vbMetaMask)
        modifiers |= Qt::META;
    return QKeySequence(modifiers | key);
}

class MenuItem final : public platform::MenuItem {
public:
    MenuItem(qt::Window& window, MenuItem* parent, const platform::MenuSpec& spec) : window_(&window)
    {
        if (!parent) {
            menu_ = new QMenu(QString::fromStdString(spec.caption), &window);
            qt::takeChrome(*menu_);
            window.menuBar()->addMenu(menu_);
            action_ = menu_->menuAction();
            window.menuTitlesChanged();
        } else {
            action_ = new QAction(QString::fromStdString(spec.caption), &window);
            parent->submenu()->addAction(action_);
            action_->setShortcut(sequenceOf(spec.shortcut));
            if (spec.kind != MenuKind::command)
                action_->setCheckable(true);
            if (spec.kind == MenuKind::choice)
                parent->choices()->addAction(action_);
        }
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
        delete choices_.data();
    }
    void caption(const std::string& text) override
    {
        if (action_)
            action_->setText(QString::fromStdString(text));
        if (window_ && menu_ && action_ == menu_->menuAction())
            window_->menuTitlesChanged();
    }
    void checked(bool on) override
    {
        checked_ = on;
        if (action_)
            action_->setChecked(on);
    }
    void enabled(bool on) override
    {
        if (action_)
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
    // Its choice items, one checked at a time, which shows them as a choice of one.
    QActionGroup* choices()
    {
        if (!choices_)
            choices_ = new QActionGroup(window_);
        return choices_;
    }

private:
    QPointer<qt::Window> window_;
    QPointer<QMenu> menu_;
    QPointer<QAction> action_;
    QPointer<QActionGroup> choices_;
    bool checked_ = false;
    std::function<void()> clicked_;
};

} // namespace

std::unique_ptr<platform::MenuItem> platform::makeMenuItem(Window& window, MenuItem* parent, const MenuSpec& spec)
{
    return std::make_unique<tk::MenuItem>(static_cast<qt::Window&>(window), static_cast<tk::MenuItem*>(parent), spec);
}

} // namespace tk
