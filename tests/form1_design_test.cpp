// The main window as designed, before any game is set up, and the claim of a cell.
#include "support.h"

#include "rules/game.h"

#include <QLabel>

using tk::RGB;

// Checks a fresh window's design values twice, through the toolkit's own objects and through the
// Qt widgets behind them, then fills a board cell by cell through the claiming rule. Each test
// builds its own form, so no state passes from one to the next. The two tests with a _data partner
// run once for each row that partner adds. The design tests start no game, since starting one
// would change what they measure.
class Form1DesignTest : public QObject {
    Q_OBJECT
private slots:
    void window()
    {
        Form1 form;
        form.Show();
        const QWidget* window = tk::qtWidget(form);
        QCOMPARE(window->windowTitle(), QString("Korvelle"));
        QCOMPARE(window->size() - QSize(0, tk::qtClientOrigin(form).y()), QSize(384, 408)); // under its menu bar
        QCOMPARE(window->minimumSize(), window->maximumSize()); // fixed size
        QCOMPARE(support::pixel(support::grab(form), 300, 380), RGB(255, 255, 255));
    }

    // Each row's values must follow the order and types of the columns, because textControls
    // fetches them by name and type.
    void textControls_data()
    {
        QTest::addColumn<QString>("control");
        QTest::addColumn<QRect>("box");
        QTest::addColumn<int>("back");
        QTest::addColumn<QString>("caption");
        QTest::addColumn<int>("fontPixels");
        QTest::addColumn<bool>("visible");
        QTest::newRow("PlayerScore 0") << "PlayerScore" << QRect(176, 8, 201, 33) << RGB(128, 255, 255)
                                       << "Player 1: 0" << 23 << false;
        QTest::newRow("Turn") << "Turn" << QRect(176, 264, 201, 33) << RGB(128, 255, 255) << "Blue's Turn"
                              << 23 << false;
    }
    void textControls()
    {
        QFETCH(QString, control);
        QFETCH(QRect, box);
        QFETCH(int, back);
        QFETCH(QString, caption);
        QFETCH(int, fontPixels);
        QFETCH(bool, visible);
        Form1 form;
        form.Show();
        // Any name but "Turn" selects PlayerScore(0), so a row for another control needs its own
        // case here.
        const tk::Label& label = control == "Turn" ? form.Turn() : form.PlayerScore(0);
        QCOMPARE(label.BackColor(), back);
        QCOMPARE(QString::fromStdString(label.Caption()), caption);
        QCOMPARE(label.Visible(), visible);
        const auto* widget = qobject_cast<const QLabel*>(tk::qtWidget(label));
        QVERIFY(widget);
        // Qt places the label from its parent's corner, menu bar included. Moving the rectangle
        // back by the client origin gives the design's coordinates.
        QCOMPARE(widget->geometry().translated(-tk::qtClientOrigin(form)), box);
        QCOMPARE(widget->text(), caption);
        QCOMPARE(widget->font().pixelSize(), fontPixels);
        QCOMPARE(widget->font().weight(), QFont::Normal);
        QCOMPARE(widget->alignment(), Qt::AlignCenter);
        QCOMPARE(widget->frameShape(), QFrame::Box);
        // isVisibleTo leaves out whether the window itself is on screen, so false here means that
        // the label is hidden within it.
        QCOMPARE(widget->isVisibleTo(tk::qtWidget(form)), visible);
    }

    // Form_Load rewrites the button at once, so its design shows in the elements it copies.
    void playersButtonDesign()
    {
        // The design is read before Show, and the size of button 3 only after it.
        Form1 form;
        const tk::TextControlDesign& design = form.Players.Design();
        QCOMPARE(QRectF(design.Left, design.Top, design.Width, design.Height), QRectF(80, 200, 81, 33));
        QCOMPARE(design.BackColor, RGB(255, 192, 192));
        QCOMPARE(design.Caption, std::string("2 Players?"));
        QCOMPARE(design.Visible, true);
        form.Show();
        QCOMPARE(tk::qtWidget(form.Players(3))->size(), QSize(81, 33));
    }

    void drawnControls()
    {
        Form1 form;
        form.Show();
        const tk::Shape& ball = form.Ball(0);
        QCOMPARE(QRectF(ball.Left(), ball.Top(), ball.Width(), ball.Height()), QRectF(62, 4, 25, 25));
        QCOMPARE(ball.BackColor(), RGB(128, 255, 255));
        QCOMPARE(ball.BorderColor(), tk::WindowText);
        struct Expected {
            // A reference to the form's own line, so the form must outlive the table.
            const tk::Line& line;
            QLineF at;
            tk::Color color;
        };
        for (const Expected& e : {Expected{form.Vert(0), QLineF(10, 90, 70, 10), tk::WindowText},
                                  Expected{form.Horiz(0), QLineF(72, 10, 172, 10), tk::WindowText},
                                  Expected{form.Depth(0), QLineF(10, 90, 10, 390), RGB(128, 128, 128)}}) {
            // Both end points are compared in order, so a line drawn from the other end would
            // fail.
            QCOMPARE(QLineF(e.line.X1(), e.line.Y1(), e.line.X2(), e.line.Y2()), e.at);
            QCOMPARE(e.line.BorderColor(), e.color);
            QCOMPARE(e.line.Visible(), false);
        }
        QCOMPARE(ball.Visible(), false);
        // One element each; nothing of the board is drawn.
        QCOMPARE(form.Ball.Count() + form.Vert.Count() + form.Horiz.Count() + form.Depth.Count(), 4);
    }

    void claimColoursAndPassesTheTurn_data()
    {
        QTest::addColumn<int>("players");
        QTest::addColumn<QList<int>>("owned");
        // The four slots add up to 64, with 0 for a player not in the game. Three players leave
        // one cell over, as 64 = 3 * 21 + 1, and it goes to the first.
        QTest::newRow("2 players") << 2 << QList<int>{32, 32, 0, 0};
        QTest::newRow("3 players") << 3 << QList<int>{22, 21, 21, 0};
        QTest::newRow("4 players") << 4 << QList<int>{16, 16, 16, 16};
    }
    void claimColoursAndPassesTheTurn()
    {
        QFETCH(int, players);
        QFETCH(QList<int>, owned);
        Form1 form;
        // The game must be started first: until then the form has a single ball, and cells 1 to 63
        // could not be claimed.
        support::startGame(form, players);
        QCOMPARE(form.values().turn, 0);
        // A copy, so the claims below advance this turn and not the form's own.
        rules::GameValues game = form.values(); // the rule on the window's balls, apart from its moves
        QList<int> counted(4);
        // Claim in a scattered order; every claim goes to the player to move, in turn.
        for (int n = 0; n < 64; ++n) {
            // 37 is odd and so shares no factor with 64, which makes the 64 values of n reach each
            // cell exactly once: 11, 48, 21, 58 and so on.
            const int cell = (n * 37 + 11) % 64;
            const int mover = game.turn;
            QCOMPARE(mover, n % players);
            QVERIFY(rules::claimcell(form.Ball, game, cell));
            QCOMPARE(form.Ball(cell).BackColor(), oracle::players[mover].color);
            QVERIFY(form.Ball(cell).Visible());
            QCOMPARE(game.turn, (mover + 1) % players);
            // A second claim of the same cell is refused and changes nothing.
            QVERIFY(!rules::claimcell(form.Ball, game, cell));
            // The turn has already passed on, so a repeated claim that was wrongly accepted would
            // show here as the next player's colour.
            QCOMPARE(form.Ball(cell).BackColor(), oracle::players[mover].color);
            QCOMPARE(game.turn, (mover + 1) % players);
        }
        // Counts by the colour on the balls, not by the turns taken. A ball in no player's colour
        // adds to no slot and leaves the totals short.
        for (int cell = 0; cell < 64; ++cell)
            for (int slot = 0; slot < 4; ++slot)
                counted[slot] += form.Ball(cell).BackColor() == oracle::players[slot].color;
        QCOMPARE(counted, owned);
    }
};

// Supplies main, which creates the application object that Qt needs before any window is built.
QTEST_MAIN(Form1DesignTest)
#include "form1_design_test.moc"
