#pragma once
// What a screen reader hears from a window: a status bar of its own, invisible, whose two
// notifications take turns to show each announcement. Orca speaks a notification as it
// shows, and a notification in a status bar without its role's name, so a player hears the
// words alone.
// A change of name or description would not do: Qt 6.4's AT-SPI bridge sends the object
// instead of the new text, and Orca 43 speaks nothing of it.
#include <QAccessibleInterface>
#include <QString>

#include <array>

class QWidget;

namespace tk::qt {

class Announcer {
public:
    explicit Announcer(QWidget& window);
    ~Announcer();
    Announcer(const Announcer&) = delete;
    Announcer& operator=(const Announcer&) = delete;

    void announce(const QString& words);

    // The status bar, for the window's own accessible interface to count among its children.
    QAccessibleInterface* bar() const;

    // The window's accessible interface on Qt: its controls, then the status bar.
    static QAccessibleInterface* windowInterface(QWidget& window, Announcer& announcer);

private:
    class Bar;
    class Notice;
    // Orca reads a notification's words some time after it shows; the next announcement goes
    // to the other one, so two close together are each heard in their own words.
    using Notices = std::array<QAccessible::Id, 2>;
    QAccessible::Id bar_;
    Notices notices_;
    std::size_t next_ = 0;
};

} // namespace tk::qt
