// The board from the keyboard, on the headless platform: the cursor's steps and edges, claims
// by key, marks, what a screen reader is told, and what a step repaints.
#include "board/geometry.h"
#include "tests/headless_driver.h"
#include "tests/oracles.h"
#include "toolkit/headless/headless.h"
#include "window/form1.h"

#include <QTest>

#include <algorithm>
#include <cmath>
#include <memory>
#include <string>

using driver::pressCell;
using driver::startedGame;
using tk::headless::record;

namespace {

void key(const Form1& form, std::int16_t code, std::int16_t shift = 0, bool repeat = false)
{
    tk::headless::keyDown(form, code, shift, repeat);
}

QString lastSaid() { return record().announced.empty() ? QString() : QString::fromStdString(record().announced.back()); }

// Where the cursor's ring is, as the cell whose ball it rings.
int ringedCell(const Form1& form)
{
    for (int cell = 0; cell < 64; ++cell) {
        const oracle::Corner ball = oracle::ballCorner(cell);
        if (form.Cursor().Left() == ball.x - 3.5f && form.Cursor().Top() == ball.y - 3.5f &&
            form.CursorHalo().Left() == ball.x - 1.5f && form.CursorHalo().Top() == ball.y - 1.5f)
            return cell;
    }
    return -1;
}

} // namespace

class KeyboardTest : public QObject {
    Q_OBJECT

private slots:
    void init() { tk::headless::askAppearance({}); }

    // From a cell, one key: the cell the cursor lands on (at an edge, where it is).
    void steps_data()
    {
        QTest::addColumn<QList<int>>("route"); // keys that first take the cursor to the start
        QTest::addColumn<int>("key");
        QTest::addColumn<int>("expected");
        QTest::addColumn<QString>("said");
        const int right = tk::vbKeyRight, left = tk::vbKeyLeft, up = tk::vbKeyUp, down = tk::vbKeyDown,
                  pgup = tk::vbKeyPageUp, pgdn = tk::vbKeyPageDown;
        QTest::newRow("right from 0") << QList<int>{} << right << 1 << "Level 1, row 1, column 2: free";
        QTest::newRow("left edge") << QList<int>{} << left << 0 << "Level 1, row 1, column 1: free";
        QTest::newRow("rear edge") << QList<int>{} << up << 0 << "Level 1, row 1, column 1: free";
        QTest::newRow("top edge") << QList<int>{} << pgup << 0 << "Level 1, row 1, column 1: free";
        QTest::newRow("down a row") << QList<int>{} << down << 4 << "Level 1, row 2, column 1: free";
        QTest::newRow("down a plane") << QList<int>{} << pgdn << 16 << "Level 2, row 1, column 1: free";
        QTest::newRow("right edge") << QList<int>{right, right, right} << right << 3 << "Level 1, row 1, column 4: free";
        QTest::newRow("front edge") << QList<int>{down, down, down} << down << 12 << "Level 1, row 4, column 1: free";
        QTest::newRow("bottom edge") << QList<int>{pgdn, pgdn, pgdn} << pgdn << 48 << "Level 4, row 1, column 1: free";
        QTest::newRow("far corner, right") << QList<int>{pgdn, pgdn, pgdn, down, down, down, right, right, right}
                                           << right << 63 << "Level 4, row 4, column 4: free";
        QTest::newRow("far corner, back") << QList<int>{pgdn, pgdn, pgdn, down, down, down, right, right, right}
                                          << up << 59 << "Level 4, row 3, column 4: free";
        QTest::newRow("far corner, up") << QList<int>{pgdn, pgdn, pgdn, down, down, down, right, right, right}
                                        << pgup << 47 << "Level 3, row 4, column 4: free";
    }
    void steps()
    {
        QFETCH(QList<int>, route);
        QFETCH(int, key);
        QFETCH(int, expected);
        QFETCH(QString, said);
        const auto form = startedGame();
        ::key(*form, tk::vbKeyDown); // the first key only shows the cursor
        for (int step : route)
            ::key(*form, std::int16_t(step));
        ::key(*form, std::int16_t(key), 0, true); // arrows may repeat
        QCOMPARE(ringedCell(*form), expected);
        QCOMPARE(lastSaid(), said);
        QVERIFY(form->Cursor().Visible() && form->CursorHalo().Visible());
    }

    // Hidden until a key asks; the first key shows it on cell 0 and claims nothing.
    void firstKeyShowsOnly_data()
    {
        QTest::addColumn<int>("key");
        for (int code : {tk::vbKeyReturn, tk::vbKeySpace, tk::vbKeyLeft, tk::vbKeyRight, tk::vbKeyUp, tk::vbKeyDown,
                         tk::vbKeyPageUp, tk::vbKeyPageDown})
            QTest::newRow(qPrintable(QString::number(code))) << code;
    }
    void firstKeyShowsOnly()
    {
        QFETCH(int, key);
        const auto form = startedGame();
        QVERIFY(!form->Cursor().Visible());
        ::key(*form, std::int16_t(key));
        QVERIFY(form->Cursor().Visible());
        QCOMPARE(ringedCell(*form), 0);
        QCOMPARE(lastSaid(), QString("Level 1, row 1, column 1: free"));
        QVERIFY(!form->Ball(0).Visible());
        QCOMPARE(form->values().turn, 0);
    }

    // Enter and Space claim as a press does; a taken cell, a repeat, a chord or a hidden cursor
    // claim nothing.
    void claims()
    {
        const auto form = startedGame();
        key(*form, tk::vbKeyRight); // shows the cursor, on cell 0
        QVERIFY(!form->Ball(0).Visible());
        key(*form, tk::vbKeyReturn);
        QVERIFY(form->Ball(0).Visible());
        QCOMPARE(form->Ball(0).BackColor(), oracle::players[0].color);
        QCOMPARE(lastSaid(), QString("Blue takes level 1, row 1, column 1."));
        QCOMPARE(form->Turn().Caption(), std::string("Red's Turn"));
        key(*form, tk::vbKeySpace); // taken
        QCOMPARE(form->values().turn, 1);
        key(*form, tk::vbKeyRight);
        QCOMPARE(lastSaid(), QString("Level 1, row 1, column 2: free"));
        key(*form, tk::vbKeySpace, 0, true); // a repeat
        for (std::int16_t chord : {tk::vbCtrlMask, tk::vbAltMask, tk::vbMetaMask})
            key(*form, tk::vbKeySpace, chord);
        QVERIFY(!form->Ball(1).Visible());
        key(*form, tk::vbKeySpace, tk::vbShiftMask); // Shift is no chord
        QCOMPARE(form->Ball(1).BackColor(), oracle::players[1].color);
        QCOMPARE(lastSaid(), QString("Red takes level 1, row 1, column 2."));
        key(*form, tk::vbKeyLeft);
        QCOMPARE(lastSaid(), QString("Level 1, row 1, column 1: Blue"));

        // A press hides the cursor and leaves it where it was; a mouse claim is read out too.
        pressCell(*form, 40);
        QVERIFY(!form->Cursor().Visible() && !form->CursorHalo().Visible());
        QCOMPARE(lastSaid(), QString("Blue takes level 3, row 3, column 1."));
        key(*form, tk::vbKeySpace);
        QVERIFY(form->Cursor().Visible());
        QCOMPARE(ringedCell(*form), 0);
    }

    // Before the player count is chosen the board takes no key.
    void noBoardNoKeys()
    {
        Form1 form;
        form.Show();
        tk::headless::clear();
        key(form, tk::vbKeyReturn);
        tk::headless::keyPress(form, U'm');
        QVERIFY(record().announced.empty());
        QVERIFY(record().invalidated.empty());
    }

    // M shows and hides every claimed ball's initial; new claims follow; the choice outlives
    // the game; a system that asks for more contrast starts with them shown.
    void marks()
    {
        tk::headless::answerWith([](const std::string&, const std::string&) { return true; }); // play again
        const auto form = startedGame(4);
        for (int cell : {0, 1, 2, 3})
            pressCell(*form, cell);
        QCOMPARE(form->Ball(3).Caption(), std::string());
        tk::headless::keyPress(*form, U'm', tk::vbCtrlMask); // a chord: not the game's
        QCOMPARE(form->Ball(0).Caption(), std::string());
        tk::headless::keyPress(*form, U'M', tk::vbShiftMask);
        for (int cell = 0; cell < 4; ++cell)
            QCOMPARE(form->Ball(cell).Caption(), std::string(oracle::players[cell].initial));
        QCOMPARE(form->Ball(4).Caption(), std::string());
        pressCell(*form, 4);
        QCOMPARE(form->Ball(4).Caption(), std::string("B"));
        // Drawn in black, centred on the ball, once the ball is painted.
        tk::headless::clear();
        form->Ball(4).Visible(false);
        form->Ball(4).Visible(true);
        tk::headless::paint(*form);
        bool drawn = false;
        for (const tk::headless::PaintCall& call : record().painted)
            drawn = drawn || (call.kind == tk::headless::PaintCall::text && call.letters == "B" &&
                              call.outline == tk::RGB(0, 0, 0));
        QVERIFY(drawn);

        // Fill the board: the last claim asks, Yes reloads the window; marks stay on.
        for (int cell = 5; cell < 64; ++cell)
            pressCell(*form, cell);
        tk::headless::runPosted();
        tk::headless::click(form->Players(2));
        pressCell(*form, 9);
        QCOMPARE(form->Ball(9).Caption(), std::string("B"));
        tk::headless::keyPress(*form, U'm');
        QCOMPARE(form->Ball(9).Caption(), std::string());
        tk::headless::answerWith({});

        tk::headless::askAppearance({tk::Appearance::highContrast});
        const auto contrast = startedGame();
        pressCell(*contrast, 0);
        QCOMPARE(contrast->Ball(0).Caption(), std::string("B"));
    }

    // The keys the window hands its platform as the board's (a page keeps the browser's
    // default from them) are the keys the board answers, named or typed, on a board with a
    // ball on it.
    void theBoardsKeysAreHandedDown()
    {
        const tk::Keys handed = tk::headless::windowState(*startedGame())->spec.keys;
        const auto answers = [](auto keyOf) {
            const auto form = startedGame();
            pressCell(*form, 0);
            tk::headless::clear();
            keyOf(*form);
            return !record().invalidated.empty() || !record().announced.empty();
        };
        for (const std::int16_t code : {tk::vbKeyReturn, tk::vbKeySpace, tk::vbKeyPageUp, tk::vbKeyPageDown, tk::vbKeyLeft,
                                        tk::vbKeyUp, tk::vbKeyRight, tk::vbKeyDown}) {
            const bool named = std::find(handed.codes.begin(), handed.codes.end(), code) != handed.codes.end();
            QVERIFY2(answers([&](const Form1& form) { key(form, code); }) == named, qPrintable(QString::number(code)));
        }
        for (char32_t typed = U' '; typed < U'\x7f'; ++typed) {
            const bool named = handed.characters.find(typed) != std::u32string::npos;
            QVERIFY2(answers([&](const Form1& form) { tk::headless::keyPress(form, typed); }) == named,
                     qPrintable(QString::fromUcs4(&typed, 1)));
        }
    }

    // A step repaints the rings' old and new places and nothing else; the choice of a player
    // count gives the window the keyboard focus.
    void stepRepaintsTheRingsOnly()
    {
        auto form = std::make_unique<Form1>();
        form->Show();
        tk::headless::clear();
        tk::headless::click(form->Players(2));
        QCOMPARE(record().focused, 1);
        key(*form, tk::vbKeyDown);
        tk::headless::clear();
        key(*form, tk::vbKeyRight);
        const auto ring = [](int cell, int size, int border) {
            const oracle::Corner ball = oracle::ballCorner(cell);
            // Centred on the ball: half a pixel off the grid, its repaint box the whole pixels round it.
            const int left = int(std::floor(ball.x - (size - 25) / 2.0)) - (1 + border / 2);
            const int top = int(std::floor(ball.y - (size - 25) / 2.0)) - (1 + border / 2);
            return tk::platform::Bounds{left, top, left + size + 2 * (1 + border / 2), top + size + 2 * (1 + border / 2)};
        };
        const tk::platform::Bounds expected[] = {ring(0, 32, 2), ring(1, 32, 2), ring(0, 28, 2), ring(1, 28, 2)};
        for (const tk::platform::Bounds& area : record().invalidated) {
            bool known = false;
            for (const tk::platform::Bounds& e : expected)
                known = known || (area.left == e.left && area.top == e.top && area.right == e.right && area.bottom == e.bottom);
            QVERIFY2(known, qPrintable(QStringLiteral("%1,%2 %3,%4").arg(area.left).arg(area.top).arg(area.right).arg(area.bottom)));
        }
        QVERIFY(!record().invalidated.empty());
        QVERIFY(record().texts.empty()); // no label changes
    }
};

QTEST_GUILESS_MAIN(KeyboardTest)
#include "keyboard_test.moc"
