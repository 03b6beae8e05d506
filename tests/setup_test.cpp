// Setting up a game: the buttons at start, and what a click on each of them builds.
#include "support.h"

#include "toolkit/access.h"
#include "toolkit/form_window.h"

#include <QAbstractButton>
#include <QLabel>
#include <QMenuBar>

using tk::RGB;

namespace {

// Checks Form1 in its two states, before and after a player count is chosen, through widget
// geometry, text, visibility and grabbed pixels. Expected places are in client coordinates: a
// widget's geometry is shifted back by tk::qtClientOrigin, while support::grab has already cropped
// the image at that origin. The button table serves the test of the start; the click test makes a
// fresh form for each data row, so no count inherits another's game.
struct ButtonRow {
    int players, left;
    tk::Color face;
};
const ButtonRow buttons[] = {{2, 50, RGB(255, 127, 127)}, {3, 150, RGB(127, 255, 127)}, {4, 250, RGB(255, 255, 127)}};

// The search goes through all descendants, and a Qt widget counts as visible only once its window
// is shown, so call this after Show.
QList<QWidget*> visibleChildren(const Form1& form)
{
    QList<QWidget*> shown;
    for (QWidget* child : tk::qtWidget(form)->findChildren<QWidget*>())
        if (child->isVisible() && !qobject_cast<QMenuBar*>(child))
            shown << child;
    return shown;
}

} // namespace

class SetupTest : public QObject {
    Q_OBJECT
private slots:
    // Only the three buttons show (beside the menu bar), never the design's place and colour of the first.
    void atStart()
    {
        Form1 form;
        form.Show();
        QCOMPARE(visibleChildren(form).size(), 3);
        const QImage image = support::grab(form);
        for (const ButtonRow& row : buttons) {
            const QAbstractButton* button = qobject_cast<QAbstractButton*>(tk::qtWidget(form.Players(row.players)));
            QVERIFY(button->isVisible());
            QCOMPARE(button->geometry().translated(-tk::qtClientOrigin(form)), QRect(row.left, 200, 81, 33));
            QCOMPARE(button->text(), QString("%1 Players?").arg(row.players));
            // The two samples lie near opposite corners: the first button spans x 50 to 130 and y
            // 200 to 232, and is read at (54, 204) and (126, 228).
            QCOMPARE(support::pixel(image, row.left + 4, 204), row.face);
            QCOMPARE(support::pixel(image, row.left + 76, 228), row.face);
        }
        QCOMPARE(support::pixel(image, 140, 215), RGB(255, 255, 255)); // inside the design's place, between buttons
        // Drawn shapes and lines are not widgets, so the count of visible children misses them;
        // the window's stack is walked instead.
        for (const tk::Drawn* drawn : tk::detail::Access::window(form)->stack())
            QVERIFY(!drawn->Visible());
        QCOMPARE(form.values().turn, 0);
    }

    void clickBuildsTheGame_data()
    {
        QTest::addColumn<int>("players");
        QTest::newRow("2 players") << 2;
        QTest::newRow("3 players") << 3;
        QTest::newRow("4 players") << 4;
    }
    void clickBuildsTheGame()
    {
        QFETCH(int, players);
        Form1 form;
        form.Show();
        QTest::mouseClick(tk::qtWidget(form.Players(players)), Qt::LeftButton);
        QCOMPARE(form.values().numplayers, players);
        for (int i = 2; i <= 4; ++i)
            QVERIFY(!tk::qtWidget(form.Players(i))->isVisible());

        const char* names[] = {"Blue: 0", "Red: 0", "Green: 0", "Yellow: 0"};
        const QImage image = support::grab(form);
        // All four labels must exist whatever the count. With 2 players, slot 2 still reads
        // "Green: 0" but is hidden, so (190, 88) is white.
        for (int slot = 0; slot < 4; ++slot) {
            const auto* label = qobject_cast<const QLabel*>(tk::qtWidget(form.PlayerScore(slot)));
            QCOMPARE(label->geometry().translated(-tk::qtClientOrigin(form)), QRect(176, 8 + 32 * slot, 201, 33));
            QCOMPARE(label->text(), QString(names[slot]));
            QCOMPARE(label->isVisible(), slot < players);
            const tk::Color shown = slot < players ? oracle::players[slot].color : RGB(255, 255, 255);
            QCOMPARE(support::pixel(image, 190, 8 + 32 * slot + 16), shown);
        }
        const auto* turn = qobject_cast<const QLabel*>(tk::qtWidget(form.Turn()));
        QVERIFY(turn->isVisible());
        QCOMPARE(turn->text(), QString("Blue's Turn"));
        QCOMPARE(support::pixel(image, 190, 280), RGB(128, 255, 255)); // the design's colour
        QCOMPARE(form.Ball.Count(), 64);
        int linesShown = 0, ballsShown = 0;
        // The conditional picks which counter to add to, and a bool adds 0 or 1; whatever is not a
        // Shape counts as a line.
        for (const tk::Drawn* drawn : tk::detail::Access::window(form)->stack())
            (dynamic_cast<const tk::Shape*>(drawn) ? ballsShown : linesShown) += drawn->Visible();
        QCOMPARE(ballsShown, 0);
        QCOMPARE(linesShown, 44);
        QCOMPARE(support::pixel(image, 120, 10), tk::WindowText); // the back edge of level 0
    }
};

QTEST_MAIN(SetupTest)
#include "setup_test.moc"
