/*
 * Gives a window a set of accessible objects that have no widget behind them: a status bar holding
 * two notifications. An Announcer registers the three with Qt and keeps only their ids, through
 * which they look one another up. A screen reader walks from the window's interface to the bar as
 * its last child, on to the notifications, and back up through parent(). An announcement puts its
 * words in one notification and then raises a show event for it.
 */
#include "toolkit/qt/announcer.h"

#include <QAccessibleWidget>
#include <QWidget>

namespace tk::qt {

namespace {
// An object of no size at the window's top left, drawn by nothing.
QRect nowhere(const QWidget& window) { return QRect(window.mapToGlobal(QPoint(0, 0)), QSize(0, 0)); }

// What the bar and its notifications share. With no QObject behind them, Qt cannot find them by
// object, so they are reached by the id they were registered under. The window must outlive them.
class Part : public QAccessibleInterface {
public:
    explicit Part(QWidget& window) : window_(window) {}
    bool isValid() const override { return true; }
    QObject* object() const override { return nullptr; }
    QWindow* window() const override { return window_.windowHandle(); }
    QAccessibleInterface* childAt(int, int) const override { return nullptr; }
    void setText(QAccessible::Text, const QString&) override {}
    QRect rect() const override { return nowhere(window_); }
    QAccessible::State state() const override { return {}; }

protected:
    QWidget& window_;
};
} // namespace

class Announcer::Notice final : public Part {
public:
    Notice(QWidget& window, const QAccessible::Id& bar) : Part(window), bar_(bar) {}
    QAccessibleInterface* parent() const override { return QAccessible::accessibleInterface(bar_); }
    QAccessibleInterface* child(int) const override { return nullptr; }
    int childCount() const override { return 0; }
    int indexOfChild(const QAccessibleInterface*) const override { return -1; }
    // The words are the notification's name; a description, value or other text is asked for in
    // vain.
    QString text(QAccessible::Text t) const override { return t == QAccessible::Name ? words : QString(); }
    QAccessible::Role role() const override { return QAccessible::Notification; }

    QString words;

private:
    const QAccessible::Id& bar_;
};

class Announcer::Bar final : public Part {
public:
    Bar(QWidget& window, const Notices& notices) : Part(window), notices_(notices) {}
    QAccessibleInterface* parent() const override { return QAccessible::queryAccessibleInterface(&window_); }
    QAccessibleInterface* child(int index) const override
    {
        // An index outside the list gives null, and the bounds test comes first so that the array
        // is never read past its end.
        return index >= 0 && index < childCount() ? QAccessible::accessibleInterface(notices_[index]) : nullptr;
    }
    int childCount() const override { return int(notices_.size()); }
    int indexOfChild(const QAccessibleInterface* child) const override
    {
        for (int i = 0; i < childCount(); ++i)
            if (child == this->child(i))
                return i;
        return -1;
    }
    QString text(QAccessible::Text) const override { return {}; }
    QAccessible::Role role() const override { return QAccessible::StatusBar; }

private:
    const Notices& notices_;
};

namespace {
// The window's own interface, with the status bar as its last child.
class WindowInterface final : public QAccessibleWidget {
public:
    WindowInterface(QWidget& window, Announcer& announcer)
        : QAccessibleWidget(&window, QAccessible::Client), announcer_(announcer)
    {
    }
    int childCount() const override { return QAccessibleWidget::childCount() + 1; }
    QAccessibleInterface* child(int index) const override
    {
        // With three controls, Qt's own children are 0 to 2, the bar is 3 and childCount is 4.
        // indexOfChild must agree with this numbering.
        return index == QAccessibleWidget::childCount() ? announcer_.bar() : QAccessibleWidget::child(index);
    }
    int indexOfChild(const QAccessibleInterface* child) const override
    {
        return child == announcer_.bar() ? QAccessibleWidget::childCount() : QAccessibleWidget::indexOfChild(child);
    }

private:
    Announcer& announcer_;
};
} // namespace

// bar_ is declared, and so initialised, before notices_. The Bar therefore gets a reference to ids
// not yet filled in, which it may keep but not read here; each Notice refers to a bar_ that is
// already set.
Announcer::Announcer(QWidget& window)
    : bar_(QAccessible::registerAccessibleInterface(new Bar(window, notices_))),
      notices_{QAccessible::registerAccessibleInterface(new Notice(window, bar_)),
               QAccessible::registerAccessibleInterface(new Notice(window, bar_))}
{
}

// Registering handed the objects to Qt, so they are deleted by id. They refer to this Announcer's
// members and must not outlast it.
Announcer::~Announcer()
{
    for (QAccessible::Id notice : notices_)
        QAccessible::deleteAccessibleInterface(notice);
    QAccessible::deleteAccessibleInterface(bar_);
}

QAccessibleInterface* Announcer::bar() const { return QAccessible::accessibleInterface(bar_); }

void Announcer::announce(const QString& words)
{
    QAccessibleInterface* notice = QAccessible::accessibleInterface(notices_[next_]);
    next_ = (next_ + 1) % notices_.size();
    // The words go in before the event, since a listener may ask for the name as soon as it
    // arrives. The cast holds because notices_ has only ids of Notice objects.
    static_cast<Notice*>(notice)->words = words;
    // Shown anew each time, so the same words again (the cursor at an edge) are heard again.
    QAccessibleEvent shown(notice, QAccessible::ObjectShow);
    QAccessible::updateAccessibility(&shown);
}

QAccessibleInterface* Announcer::windowInterface(QWidget& window, Announcer& announcer)
{
    // The new interface keeps a reference to the announcer, which has to live as long as it does.
    return new WindowInterface(window, announcer);
}

} // namespace tk::qt
