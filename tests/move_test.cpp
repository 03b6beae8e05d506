// Moves made with the mouse: the claim, the turn label, and every press that must do nothing.
#include "support.h"

#include <QLabel>

#include <limits>

using tk::RGB;

namespace {

// Reads the text from the real widget, as the player sees it, and relies on that widget being a
// QLabel.
QString turnText(const Form1& form) { return qobject_cast<const QLabel*>(tk::qtWidget(form.Turn()))->text(); }

// Balls shown and the turn label, as the player would compare two moments.
QString snapshot(const Form1& form)
{
    // A hidden ball gives a dash and a shown one its colour in hex, so equal strings mean the same
    // claims by the same players. The score labels are not included; a test that cares about them
    // checks them itself.
    QString out;
    for (int cell = 0; cell < 64; ++cell)
        out += form.Ball(cell).Visible() ? QString::number(form.Ball(cell).BackColor(), 16) + ' ' : "- ";
    return out + turnText(form) + QString::number(form.Turn().BackColor()) + QString::number(form.values().turn);
}

} // namespace

class MoveTest : public QObject {
    Q_OBJECT
private slots:
    void turnLabelFollowsThePlayerToMove_data()
    {
        QTest::addColumn<int>("players");
        QTest::addColumn<QStringList>("labels"); // after each of the first claims
        // Blue claims first, so the label after the first claim already names Red. Each list is
        // one longer than the number of players, to show the turn coming round again.
        QTest::newRow("2 players") << 2 << QStringList{"Red's Turn", "Blue's Turn", "Red's Turn"};
        QTest::newRow("3 players") << 3 << QStringList{"Red's Turn", "Green's Turn", "Blue's Turn", "Red's Turn"};
        QTest::newRow("4 players") << 4
                                   << QStringList{"Red's Turn", "Green's Turn", "Yellow's Turn", "Blue's Turn", "Red's Turn"};
    }
    void turnLabelFollowsThePlayerToMove()
    {
        QFETCH(int, players);
        QFETCH(QStringList, labels);
        Form1 form;
        support::startGame(form, players);
        // In the same order as oracle::players, so a label's index here also finds its player's
        // colour.
        const QStringList names{"Blue's Turn", "Red's Turn", "Green's Turn", "Yellow's Turn"};
        for (int n = 0; n < labels.size(); ++n) {
            // Gives cells 3, 12, 21, 30 and 39 at most. Nobody gets more than two of them, so no
            // line of four can interfere.
            const int cell = 9 * n + 3;
            support::pressCell(form, cell);
            QCOMPARE(form.Ball(cell).BackColor(), oracle::players[n % players].color);
            QCOMPARE(turnText(form), labels[n]);
            const tk::Color expected = oracle::players[names.indexOf(labels[n])].color;
            QCOMPARE(form.Turn().BackColor(), expected);
            // Looks at the drawn window as well, since a property could change without the picture
            // following.
            QCOMPARE(support::pixel(support::grab(form), 190, 280), expected);
            QCOMPARE(support::pixel(support::grab(form), support::cellMiddle(cell).x(), support::cellMiddle(cell).y() - 3),
                     oracle::players[n % players].color);
        }
    }

    // A game by the mouse, with moves taken back and played again by Undo's and Redo's keys,
    // replayed from its record in a window of its own: the same balls, marks, labels and turn,
    // pixel for pixel.
    void aReplayedRecordShowsTheWindowsGame_data()
    {
        QTest::addColumn<int>("players");
        QTest::addColumn<QList<int>>("cells"); // pressed in turn; -1 Undo, -2 Redo, -3 M
        // Two Undos take back 22 and 1, the Redo plays 1 again, and 3 and 42 follow, so the game
        // ends with 0, 21, 1, 3 and 42 claimed.
        QTest::newRow("two, one taken back and played again")
            << 2 << QList<int>{0, 21, 1, 22, -1, -1, -2, 3, -3, 42};
        // The first player claims 0, 1, 2 and then 3, a full row. The two Undos then take back 3
        // and 34, which stay available to Redo.
        QTest::newRow("three, a line, marks, something left to redo")
            << 3 << QList<int>{0, 16, 32, 1, 17, 33, 2, 18, 34, -3, 3, -1, -1};
        QTest::newRow("four, all taken back") << 4 << QList<int>{5, 6, 7, 8, -1, -1, -1, -1};
    }
    void aReplayedRecordShowsTheWindowsGame()
    {
        QFETCH(int, players);
        QFETCH(QList<int>, cells);
        Form1 played;
        support::startGame(played, players);
        QWidget* window = tk::qtWidget(played);
        // Qt delivers keyboard shortcuts only in the active window, so the key presses below must
        // wait for activation.
        window->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(window));
        for (int cell : cells) {
            if (cell == -1)
                QTest::keyClick(window, Qt::Key_Z, Qt::ControlModifier);
            else if (cell == -2)
                QTest::keyClick(window, Qt::Key_Z, Qt::ControlModifier | Qt::ShiftModifier);
            else if (cell == -3)
                QTest::keyClick(window, Qt::Key_M);
            else
                support::pressCell(played, cell);
        }
        // Shown but not started with a player count: replay has only the record to build the game
        // from.
        Form1 replayed;
        replayed.Show();
        replayed.replay(played.record());
        // Marks are not carried by the record. The first ball pressed tells whether they are on,
        // and M then turns them on here too, or the pictures would differ.
        if (played.Ball(cells.first()).Caption() != "") // marks are the window's own: shown the same
            QTest::keyClick(tk::qtWidget(replayed), Qt::Key_M);
        QCOMPARE(rules::write(replayed.record()), rules::write(played.record()));
        QCOMPARE(replayed.values().turn, played.values().turn);
        QCOMPARE(turnText(replayed), turnText(played));
        QCOMPARE(support::grab(replayed), support::grab(played));
    }

    void anyButtonAndModifiersClaim_data()
    {
        QTest::addColumn<Qt::MouseButton>("button");
        QTest::addColumn<Qt::KeyboardModifiers>("keys");
        QTest::newRow("left") << Qt::LeftButton << Qt::KeyboardModifiers();
        QTest::newRow("right") << Qt::RightButton << Qt::KeyboardModifiers();
        QTest::newRow("middle") << Qt::MiddleButton << Qt::KeyboardModifiers();
        QTest::newRow("back") << Qt::BackButton << Qt::KeyboardModifiers();
        QTest::newRow("shift left") << Qt::LeftButton << Qt::KeyboardModifiers(Qt::ShiftModifier);
        QTest::newRow("ctrl right") << Qt::RightButton << Qt::KeyboardModifiers(Qt::ControlModifier);
        // Joining two modifiers already yields Qt::KeyboardModifiers, the column's type. A single
        // one has to be wrapped, because the value's type must match the column exactly.
        QTest::newRow("alt shift middle") << Qt::MiddleButton << (Qt::AltModifier | Qt::ShiftModifier);
    }
    void anyButtonAndModifiersClaim()
    {
        QFETCH(Qt::MouseButton, button);
        QFETCH(Qt::KeyboardModifiers, keys);
        Form1 form;
        support::startGame(form, 2);
        support::press(form, support::cellMiddle(42), button, keys);
        QVERIFY(form.Ball(42).Visible());
        QCOMPARE(form.Ball(42).BackColor(), oracle::players[0].color);
        QCOMPARE(turnText(form), QString("Red's Turn"));
        // The turn is an index that starts at 0, so 1 means exactly one claim was counted.
        QCOMPARE(form.values().turn, 1);
    }

    void pressOnAClaimedCellChangesNothing()
    {
        Form1 form;
        support::startGame(form, 3);
        support::pressCell(form, 21);
        support::pressCell(form, 22);
        const QString before = snapshot(form);
        // Set after the snapshot, which does not cover score labels. A recount would write a score
        // over this text and so give itself away.
        form.PlayerScore(0).Caption("untouched");
        support::pressCell(form, 21);
        // Another spot on the same ball with another button, so the refusal depends on neither.
        support::press(form, support::cellMiddle(22) + QPoint(4, 5), Qt::RightButton);
        QCOMPARE(snapshot(form), before);
        QCOMPARE(form.PlayerScore(0).Caption(), std::string("untouched")); // no recount either
    }

    // The rim of ball 4 reaches over cell 0: pressing there claims cell 0, not ball 4's cell.
    void rimOfAClaimedBallClaimsTheCellBeneath()
    {
        Form1 form;
        support::startGame(form, 2);
        support::pressCell(form, 4);
        // At y 26 the left side of cell 0, Vert(0), has climbed 64 of its 80 pixels and stands at
        // x 10 + 48 = 58, so x 60 is just inside the cell. The same point lies about 10 from ball
        // 4's centre, well within that ball.
        support::press(form, {60, 26});
        QVERIFY(form.Ball(0).Visible());
        QCOMPARE(form.Ball(0).BackColor(), oracle::players[1].color);
    }

    void pressesThatClaimNothing_data()
    {
        QTest::addColumn<float>("x");
        QTest::addColumn<float>("y");
        const float inf = std::numeric_limits<float>::infinity();
        QTest::newRow("beside the board") << 300.f << 380.f;
        // The top plane ends at y 90 and the next begins at 110.
        QTest::newRow("between planes") << 60.f << 95.f;
        QTest::newRow("on a score label") << 200.f << 20.f;
        QTest::newRow("negative") << -5.f << -70.f;
        // Neither value fits an int, and converting such a float to one is undefined in C++, so
        // the range has to be settled on the floats.
        QTest::newRow("huge") << 3e38f << 1e30f;
        QTest::newRow("infinite") << -inf << inf;
        // Every ordered comparison with NaN is false, so a check written as "outside if less or
        // greater" would let it through.
        QTest::newRow("NaN") << std::numeric_limits<float>::quiet_NaN() << 20.f;
    }
    void pressesThatClaimNothing()
    {
        QFETCH(float, x);
        QFETCH(float, y);
        Form1 form;
        support::startGame(form, 4);
        const QString before = snapshot(form);
        // Calls the handler directly, because a real mouse event could not bring infinite or NaN
        // positions. Button 0 stands for no button at all.
        for (int button : {int(tk::vbLeftButton), int(tk::vbRightButton), int(tk::vbMiddleButton), 0})
            form.Form_MouseDown(std::int16_t(button), tk::vbShiftMask, x, y);
        // Points inside the window are also pressed for real, through Qt. The range is tested
        // first, so the casts to int are well defined.
        if (std::isfinite(x) && std::isfinite(y) && x >= 0 && y >= 0 && x < 384 && y < 408)
            support::press(form, QPoint(int(x), int(y)));
        QCOMPARE(snapshot(form), before);
    }

    // Before a player count is chosen there is no board: presses anywhere claim nothing.
    void pressesBeforeTheBoardExists()
    {
        // Counts the questions asked, so the test can show that no press opened one.
        support::Answers answers;
        Form1 form;
        form.Show();
        for (int cell = 0; cell < 64; cell += 5)
            support::pressCell(form, cell);
        // Walks down a diagonal from (-10, -10), outside the window. At y 396 the remainder brings
        // x back to 6, and the walk goes on past the bottom edge.
        for (int y = -10; y < 420; y += 7)
            form.Form_MouseDown(tk::vbLeftButton, 0, float(y % 390), float(y));
        QVERIFY(!form.boardReady());
        QCOMPARE(form.values().turn, 0);
        QCOMPARE(answers.asked, 0);
        // Starting a game only now shows that the earlier presses left nothing behind: no claim
        // was stored and no turn was used up.
        form.Players_Click(2);
        support::pressCell(form, 0);
        QCOMPARE(form.Ball(0).BackColor(), oracle::players[0].color); // the first claim is Blue's
    }
};

QTEST_MAIN(MoveTest)
#include "move_test.moc"
