// What Qt's accessibility bridge hears from the board, and keys through Qt's own events.
#include "support.h"

#include <QAccessible>

namespace {
// What the bridge reads of the window when told its description changed.
QString description(QWidget* window)
{
    return QAccessible::queryAccessibleInterface(window)->text(QAccessible::Description);
}
} // namespace

class AccessibilityTest : public QObject {
    Q_OBJECT

private slots:
    // The cursor and every claim reach the bridge as the window's accessible description.
    void announcements()
    {
        Form1 form;
        support::startgame(form, 2);
        QWidget* window = tk::native(form);
        QCOMPARE(description(window), QString());
        QTest::keyClick(window, Qt::Key_Down);
        QCOMPARE(description(window), QString("Level 1, row 1, column 1: free"));
        QTest::keyClick(window, Qt::Key_Enter); // the keypad's Enter claims as well
        QCOMPARE(description(window), QString("Blue takes level 1, row 1, column 1."));
        QTest::keyClick(window, Qt::Key_Left); // the edge: stays, and says so
        QCOMPARE(description(window), QString("Level 1, row 1, column 1: Blue"));
        QTest::keyClick(window, Qt::Key_PageDown);
        QCOMPARE(description(window), QString("Level 2, row 1, column 1: free"));
        support::pressCell(form, 63);
        QCOMPARE(description(window), QString("Red takes level 4, row 4, column 4."));
    }

    // Qt's keys as the form reads them: Ctrl and Meta chords are not the game's, auto-repeated
    // Enter claims nothing, and M is a character on any layout.
    void qtKeys()
    {
        Form1 form;
        support::startgame(form, 2);
        QWidget* window = tk::native(form);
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
};

QTEST_MAIN(AccessibilityTest)
#include "accessibility_test.moc"
