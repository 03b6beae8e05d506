// What Qt's accessibility bridge hears from the board, and keys through Qt's own events.
#include "support.h"

#include <QAccessible>

#include <memory>

namespace {
// The words of the notifications a screen reader hears the window's announcements from, each
// as it would read it now.
QStringList heard(QWidget* window)
{
    QAccessibleInterface* own = QAccessible::queryAccessibleInterface(window);
    QAccessibleInterface* bar = own->child(own->childCount() - 1);
    QStringList words;
    for (int i = 0; bar && i < bar->childCount(); ++i)
        words << bar->child(i)->text(QAccessible::Name);
    return words;
}
} // namespace

class AccessibilityTest : public QObject {
    Q_OBJECT

private slots:
    // The cursor and every claim are shown in a notification's words, one at a time; the
    // window's own name and description stay as they are. (That Orca hears each one, the same
    // words at an edge again, is screen_reader_qt's to show.)
    void announcements_data()
    {
        QTest::addColumn<int>("key");
        QTest::addColumn<QString>("words");
        QTest::newRow("the first key shows the cursor") << int(Qt::Key_Down) << "Level 1, row 1, column 1: free";
        QTest::newRow("the keypad's Enter claims") << int(Qt::Key_Enter) << "Blue takes level 1, row 1, column 1.";
        QTest::newRow("at the edge it stays") << int(Qt::Key_Left) << "Level 1, row 1, column 1: Blue";
        QTest::newRow("down a plane") << int(Qt::Key_PageDown) << "Level 2, row 1, column 1: free";
        QTest::newRow("a press claims") << -63 << "Red takes level 4, row 4, column 4.";
    }
    void initTestCase() // one game, through announcements' rows in turn
    {
        game = std::make_unique<Form1>();
        support::startGame(*game, 2);
    }
    void cleanupTestCase() { game.reset(); }
    void announcements()
    {
        Form1& form = *game;
        QWidget* window = tk::qtWidget(form);
        QFETCH(int, key);
        QFETCH(QString, words);
        QAccessibleInterface* own = QAccessible::queryAccessibleInterface(window);
        const QString name = own->text(QAccessible::Name), description = own->text(QAccessible::Description);
        if (key < 0)
            support::pressCell(form, -key);
        else
            QTest::keyClick(window, Qt::Key(key));
        QVERIFY2(heard(window).contains(words), qPrintable(heard(window).join(" / ")));
        QCOMPARE(own->text(QAccessible::Name), name);
        QCOMPARE(own->text(QAccessible::Description), description);
    }

    // A screen reader finds the notification inside a status bar, the window's last child, and
    // walks back up the same way; a mouse player sees nothing of either.
    void theNotificationSitsInAStatusBarOfTheWindow()
    {
        Form1 form;
        support::startGame(form, 2);
        QWidget* window = tk::qtWidget(form);
        QAccessibleInterface* own = QAccessible::queryAccessibleInterface(window);
        QAccessibleInterface* bar = own->child(own->childCount() - 1);
        QVERIFY(bar);
        QCOMPARE(bar->role(), QAccessible::StatusBar);
        QCOMPARE(own->indexOfChild(bar), own->childCount() - 1);
        QCOMPARE(bar->parent(), own);
        QVERIFY(bar->childCount() > 0);
        QVERIFY(bar->rect().isEmpty());
        for (int i = 0; i < bar->childCount(); ++i) {
            QAccessibleInterface* notice = bar->child(i);
            QCOMPARE(notice->role(), QAccessible::Notification);
            QCOMPARE(notice->parent(), bar);
            QCOMPARE(bar->indexOfChild(notice), i);
            QVERIFY(notice->rect().isEmpty());
        }
        const QList<QWidget*> children = window->findChildren<QWidget*>();
        for (int i = 0; i + 1 < own->childCount(); ++i) // the controls come first, as Qt lists them
            QVERIFY(children.contains(qobject_cast<QWidget*>(own->child(i)->object())));
    }

    // A claim and the cursor's first step a moment later, read by a screen reader only once
    // both have shown: the claim's words are still there to read.
    void closeAnnouncementsKeepTheirOwnWords()
    {
        Form1 form;
        support::startGame(form, 2);
        QWidget* window = tk::qtWidget(form);
        support::pressCell(form, 63);
        QTest::keyClick(window, Qt::Key_Down);
        const QStringList words = heard(window);
        QVERIFY2(words.contains("Blue takes level 4, row 4, column 4."), qPrintable(words.join(" / ")));
        QVERIFY2(words.contains("Level 1, row 1, column 1: free"), qPrintable(words.join(" / ")));
    }

    // Qt's keys as the form reads them: Ctrl and Meta chords are not the game's, auto-repeated
    // Enter claims nothing, and M is a character on any layout.
    void qtKeys()
    {
        Form1 form;
        support::startGame(form, 2);
        QWidget* window = tk::qtWidget(form);
        QTest::keyClick(window, Qt::Key_Right);
        for (Qt::KeyboardModifier chord : {Qt::ControlModifier, Qt::MetaModifier, Qt::AltModifier})
            QTest::keyClick(window, Qt::Key_Space, chord);
        QKeyEvent repeat(QEvent::KeyPress, Qt::Key_Return, Qt::NoModifier, "\r", true);
        QApplication::sendEvent(window, &repeat);
        QVERIFY(!form.Ball(0).Visible());
        QTest::keyClick(window, Qt::Key_Space);
        QVERIFY(form.Ball(0).Visible());
        QTest::keyClick(window, 'm');
        QCOMPARE(form.Ball(0).Caption(), std::string("B"));
        // The key that types M on another layout: what counts is the character.
        QKeyEvent typed(QEvent::KeyPress, Qt::Key_Semicolon, Qt::ShiftModifier, "M");
        QApplication::sendEvent(window, &typed);
        QCOMPARE(form.Ball(0).Caption(), std::string());
    }

private:
    std::unique_ptr<Form1> game;
};

QTEST_MAIN(AccessibilityTest)
#include "accessibility_test.moc"
