// The aids over the board, on the headless platform: a stroke through every completed line and
// a mark on the last move, shown while the computer holds a seat or the View menu asks, after
// claims, Undo, Redo, a record set out and a game taken up again; and the menus, which offer
// only what would do something.
#include "tests/headless_driver.h"
#include "tests/oracles.h"
#include "toolkit/headless/headless.h"
#include "toolkit/session.h"
#include "toolkit/words.h"
#include "window/form1.h"

#include <QLineF>
#include <QTest>

#include <algorithm>
#include <array>
#include <memory>
#include <string>
#include <vector>

using driver::pressCell;

namespace {

// Whose each cell is, from the record's moves on the board, as the order of play gives them.
std::array<int, 64> ownersOf(const rules::Record& record)
{
    std::array<int, 64> owner;
    owner.fill(-1);
    for (int move = 0; move < record.played; ++move)
        owner[record.moves[move].cell] = move % record.players;
    return owner;
}

// The lines the oracle finds completed, by their four cells, each with its owner.
std::vector<std::pair<std::array<int, 4>, int>> completedLines(const rules::Record& record)
{
    const std::array<int, 64> owner = ownersOf(record);
    std::vector<std::pair<std::array<int, 4>, int>> done;
    for (const std::array<int, 4>& line : oracle::straightLines())
        if (owner[line[0]] >= 0 && std::all_of(line.begin(), line.end(), [&](int cell) { return owner[cell] == owner[line[0]]; }))
            done.push_back({line, owner[line[0]]});
    return done;
}

// The middle pixel of a cell's ball, from its box as the oracle places it.
QPointF ballMiddle(int cell)
{
    const oracle::Corner corner = oracle::ballCorner(cell);
    return {corner.x + 12.0, corner.y + 12.0};
}

bool darker(tk::Color stroke, tk::Color ball)
{
    return tk::RedOf(stroke) <= tk::RedOf(ball) && tk::GreenOf(stroke) <= tk::GreenOf(ball) &&
           tk::BlueOf(stroke) <= tk::BlueOf(ball) &&
           tk::RedOf(stroke) + tk::GreenOf(stroke) + tk::BlueOf(stroke) + 150 <
               tk::RedOf(ball) + tk::GreenOf(ball) + tk::BlueOf(ball);
}

// As the View menu's checks say: the strokes shown are exactly the oracle's completed lines, each
// through its end balls' middles in a darker shade of its owner's colour; the mark rings the
// record's last move.
void showsWhatHappened(Form1& form)
{
    const rules::Record& record = form.record();
    const auto done = form.LinesItem().Checked() ? completedLines(record) : decltype(completedLines(record))();
    const bool ringed = form.LastMoveItem().Checked() && record.played > 0;
    int shown = 0;
    for (int stroke = 0; stroke < 76; ++stroke) {
        const tk::Line& line = form.Stroke(stroke);
        if (!line.Visible())
            continue;
        ++shown;
        const QLineF drawn(line.X1(), line.Y1(), line.X2(), line.Y2());
        const auto found = std::find_if(done.begin(), done.end(), [&](const auto& each) {
            const QLineF through(ballMiddle(each.first.front()), ballMiddle(each.first.back()));
            return drawn == through || drawn == QLineF(through.p2(), through.p1());
        });
        QVERIFY2(found != done.end(), qPrintable(QStringLiteral("stroke %1 is no completed line").arg(stroke)));
        QVERIFY(darker(line.BorderColor(), oracle::players[found->second].color));
        QVERIFY(line.BorderWidth() > 1);
    }
    QCOMPARE(shown, int(done.size()));
    QCOMPARE(form.LastMove().Visible(), ringed);
    QCOMPARE(form.LastMoveHalo().Visible(), ringed);
    if (ringed) {
        const QPointF middle = ballMiddle(record.moves[record.played - 1].cell);
        for (const tk::Shape* ring : {&form.LastMove(), &form.LastMoveHalo()}) {
            QCOMPARE(ring->Left() + (ring->Width() - 1) / 2, middle.x());
            QCOMPARE(ring->Top() + (ring->Height() - 1) / 2, middle.y());
            QVERIFY(ring->Width() < 25); // inside the ball
        }
    }
}

bool anyAidShown(Form1& form)
{
    for (int stroke = 0; stroke < 76; ++stroke)
        if (form.Stroke(stroke).Visible())
            return true;
    return form.LastMove().Visible() || form.LastMoveHalo().Visible();
}

std::unique_ptr<Form1> shownWindow()
{
    auto form = std::make_unique<Form1>();
    form->Show();
    tk::headless::runPosted();
    return form;
}

// A window with a record set out, the aids asked for in the View menu.
std::unique_ptr<Form1> setOutWithAids(const std::string& text)
{
    auto form = shownWindow();
    const std::optional<rules::Record> record = rules::readRecord(text);
    if (!record)
        return nullptr;
    form->replay(*record);
    for (tk::Sole<tk::Menu>* aid : {&form->LastMoveItem, &form->LinesItem})
        if (!(*aid)().Checked())
            tk::headless::click((*aid)());
    return form;
}

} // namespace

class AidsTest : public QObject {
    Q_OBJECT
private slots:
    void init()
    {
        tk::headless::answerWith({});
        tk::headless::useSession(false);
    }

    // Games as records: rows, a pillar, a diagonal through the cube, lines that cross, lines of
    // several players; after the record is set out, after Undo and Redo and after a claim.
    void strokesAreTheCompletedLinesAndTheMarkIsTheLastMove_data()
    {
        QTest::addColumn<QString>("text");
        QTest::newRow("no move") << "2 - easy:";
        QTest::newRow("no line yet") << "2 - easy: B111 R211";
        QTest::newRow("a row") << "2 - easy: B111 R211 B112 R212 B113 R213 B114";
        QTest::newRow("a pillar") << "2 - easy: B111 R112 B211 R212 B311 R312 B411";
        QTest::newRow("corner to corner") << "2 - easy: B111 R112 B222 R212 B333 R313 B444";
        QTest::newRow("crossing lines") << "2 - easy: B111 R144 B112 R244 B113 R344 B114 R444 B121 R211 B131 R212 B141";
        QTest::newRow("three players, moves to redo") << "3 - easy: B111 R211 G311 B112 R212 G312 B113 R213 G313 B114 | R214 G314";
        QTest::newRow("the computer's moves") << "2 R easy: B111 R211* B112 R212* B113 R213* B114 R214*";
    }
    void strokesAreTheCompletedLinesAndTheMarkIsTheLastMove()
    {
        QFETCH(QString, text);
        const auto form = setOutWithAids(text.toStdString());
        QVERIFY(form);
        showsWhatHappened(*form);
        if (QTest::currentTestFailed())
            return;
        tk::headless::click(form->UndoItem());
        showsWhatHappened(*form);
        tk::headless::click(form->RedoItem());
        showsWhatHappened(*form);
        tk::headless::click(form->UndoItem());
        tk::headless::click(form->UndoItem());
        showsWhatHappened(*form);
        // A claim on the first free cell, if a person is to move.
        const std::array<int, 64> owner = ownersOf(form->record());
        const auto free = std::find(owner.begin(), owner.end(), -1);
        if (free != owner.end() && !form->record().computer[form->record().turn()]) {
            pressCell(*form, int(free - owner.begin()));
            showsWhatHappened(*form);
        }
    }

    // A game taken up again from the page's session shows its lines and last move at once.
    void aGameTakenUpShowsWhatHappened()
    {
        tk::headless::useSession(true);
        tk::Keep("game", "Korvelle record 2\n2 R easy: B111 R211* B112 R212* B113 R213* B114");
        const auto form = shownWindow();
        QCOMPARE(form->record().played, 7);
        QVERIFY(form->LinesItem().Checked() && form->LastMoveItem().Checked()); // the computer plays
        showsWhatHappened(*form);
        tk::headless::useSession(false);
    }

    // With no computer seat and nothing chosen, no aid shows; a computer seat shows them, and
    // once a player sets one, that holds, a new game and the computer's seats notwithstanding.
    // L and the View menu's Lines are one choice; M and its Initials another.
    void theAidsFollowTheGameUntilChosen()
    {
        const auto form = shownWindow();
        for (tk::Sole<tk::Menu>* aid : {&form->InitialsItem, &form->LastMoveItem, &form->LinesItem})
            QVERIFY(!(*aid)().Enabled()); // before the board, as its keys
        tk::headless::click(form->Players(2));
        for (int cell : {0, 16, 1, 17, 2, 18, 3})
            pressCell(*form, cell);
        QVERIFY(!anyAidShown(*form));
        QVERIFY(!form->LinesItem().Checked() && !form->LastMoveItem().Checked());
        tk::headless::click(form->YellowItem()); // a seat not in play
        QVERIFY(!anyAidShown(*form));
        tk::headless::click(form->RedItem());
        QVERIFY(form->LinesItem().Checked() && form->LastMoveItem().Checked());
        QVERIFY(form->Stroke(0).Visible());
        showsWhatHappened(*form);

        tk::headless::keyPress(*form, U'l');
        QVERIFY(!form->LinesItem().Checked());
        QVERIFY(form->LastMove().Visible());
        QVERIFY(!form->Stroke(0).Visible());
        tk::headless::click(form->RedItem()); // no computer now: the ring goes, the lines stay hidden
        QVERIFY(!anyAidShown(*form));
        tk::headless::click(form->LinesItem());
        QVERIFY(form->LinesItem().Checked() && form->Stroke(0).Visible());
        tk::headless::keyPress(*form, U'L', tk::vbShiftMask);
        QVERIFY(!form->Stroke(0).Visible());
        tk::headless::keyPress(*form, U'l', tk::vbCtrlMask); // a chord: not the game's
        QVERIFY(!form->Stroke(0).Visible());
        tk::headless::click(form->LastMoveItem());
        QVERIFY(form->LastMove().Visible());

        tk::headless::click(form->NewGameItem());
        tk::headless::click(form->Players(2));
        for (int cell : {0, 16, 1, 17, 2, 18, 3})
            pressCell(*form, cell);
        QVERIFY(!form->Stroke(0).Visible() && form->LastMove().Visible()); // the choices outlived the game

        QVERIFY(!form->InitialsItem().Checked());
        tk::headless::keyPress(*form, U'm');
        QVERIFY(form->InitialsItem().Checked());
        QCOMPARE(form->Ball(0).Caption(), std::string("B"));
        tk::headless::click(form->InitialsItem());
        QCOMPARE(form->Ball(0).Caption(), std::string());
    }

    // On the page the choices are kept with the game: a reload takes both up.
    void theChoicesAreKeptWithTheGame()
    {
        tk::headless::useSession(true);
        {
            const auto form = shownWindow();
            tk::headless::click(form->Players(2));
            for (int cell : {0, 16, 1, 17, 2, 18, 3})
                pressCell(*form, cell);
            tk::headless::click(form->LinesItem());
            QVERIFY(form->LinesItem().Checked());
        }
        Form1 again; // a page reloaded: a window of a program started afresh
        again.Show();
        QCOMPARE(again.record().played, 7);
        QVERIFY(again.LinesItem().Checked() && !again.LastMoveItem().Checked());
        showsWhatHappened(again);
        tk::headless::useSession(false);
    }

    // With the lines shown, a completed line is painted as one stroke wider than the grid's.
    void aStrokeIsPaintedWiderThanTheGrid()
    {
        const auto form = setOutWithAids("2 - easy: B111 R112 B211 R212 B311 R312 B411");
        QVERIFY(form);
        tk::headless::clear();
        tk::headless::paintAll(*form);
        int wide = 0, thin = 0;
        for (const tk::headless::PaintCall& call : tk::headless::record().painted)
            if (call.kind == tk::headless::PaintCall::line)
                ++(call.path.width > 1 ? wide : thin);
        QCOMPARE(wide, 1);
        QCOMPARE(thin, 44); // the grid's and the edges'
    }

    // A claim with the aids shown repaints its ball, the last move's ring where it was and where
    // it is, and the strokes of the lines it completed; the strokes standing are not repainted.
    void aClaimRepaintsOnlyWhatChanged_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<int>("cell");
        QTest::addColumn<QList<int>>("completes"); // the ends of the line it completes, if any
        QTest::newRow("the first move") << "2 - easy:" << 63 << QList<int>{};
        QTest::newRow("no line") << "2 - easy: B111 R211 B112 R212" << 63 << QList<int>{};
        QTest::newRow("two lines standing") << "2 - easy: B111 R211 B112 R212 B113 R213 B114 R214" << 63 << QList<int>{};
        QTest::newRow("a row completed") << "2 - easy: B111 R211 B112 R212 B113 R213" << 3 << QList<int>{0, 3};
        QTest::newRow("a pillar completed beside a row") << "2 - easy: B111 R144 B112 R244 B113 R344 B114 R121 B211 R131 B311"
                                                         << 63 << QList<int>{15, 63};
    }
    void aClaimRepaintsOnlyWhatChanged()
    {
        QFETCH(QString, text);
        QFETCH(int, cell);
        QFETCH(QList<int>, completes);
        const auto form = setOutWithAids(text.toStdString());
        QVERIFY(form);
        tk::headless::paintAll(*form);
        const int played = form->record().played;
        std::vector<tk::platform::Bounds> allowed;
        const auto around = [&](QPointF from, QPointF to, int margin) {
            allowed.push_back({int(std::min(from.x(), to.x())) - margin, int(std::min(from.y(), to.y())) - margin,
                               int(std::max(from.x(), to.x())) + 1 + margin, int(std::max(from.y(), to.y())) + 1 + margin});
        };
        const auto ballBox = [&](int at) { around(ballMiddle(at), ballMiddle(at), 15); }; // 25 pixels and the outline's margin
        ballBox(cell);
        if (played > 0)
            ballBox(form->record().moves[played - 1].cell);
        if (!completes.isEmpty())
            around(ballMiddle(completes[0]), ballMiddle(completes[1]), 5); // the stroke's width and its margin
        tk::headless::clear();
        pressCell(*form, cell);
        QCOMPARE(form->record().played, played + 1);
        QVERIFY(!tk::headless::record().invalidated.empty());
        for (const tk::platform::Bounds& area : tk::headless::record().invalidated) {
            const bool known = std::any_of(allowed.begin(), allowed.end(), [&](const tk::platform::Bounds& box) {
                return box.left <= area.left && box.top <= area.top && area.right <= box.right && area.bottom <= box.bottom;
            });
            QVERIFY2(known, qPrintable(QStringLiteral("%1,%2 %3,%4").arg(area.left).arg(area.top).arg(area.right).arg(area.bottom)));
        }
        showsWhatHappened(*form);
    }

    // A claim that completes lines says how many in the same sentence, in each language's plural:
    // a claim at cell 0, the corner, with the other cells of some of its seven lines Blue's.
    void aClaimSaysTheLinesItCompleted_data()
    {
        QTest::addColumn<QString>("language");
        QTest::addColumn<int>("lines");
        QTest::addColumn<QString>("said");
        QTest::newRow("en, none") << "en" << 0 << "Blue takes level 1, row 1, column 1.";
        QTest::newRow("en, one") << "en" << 1 << "Blue takes level 1, row 1, column 1 and completes 1 line.";
        QTest::newRow("en, two") << "en" << 2 << "Blue takes level 1, row 1, column 1 and completes 2 lines.";
        QTest::newRow("de, one") << "de" << 1 << "Blau nimmt Ebene 1, Reihe 1, Spalte 1 und vervollständigt 1 Linie.";
        QTest::newRow("de, seven") << "de" << 7 << "Blau nimmt Ebene 1, Reihe 1, Spalte 1 und vervollständigt 7 Linien.";
        QTest::newRow("pl, one") << "pl" << 1 << "Niebieski zajmuje poziom 1, rząd 1, kolumnę 1 i kończy 1 linię.";
        QTest::newRow("pl, three") << "pl" << 3 << "Niebieski zajmuje poziom 1, rząd 1, kolumnę 1 i kończy 3 linie.";
        QTest::newRow("pl, five") << "pl" << 5 << "Niebieski zajmuje poziom 1, rząd 1, kolumnę 1 i kończy 5 linii.";
    }
    void aClaimSaysTheLinesItCompleted()
    {
        QFETCH(QString, language);
        QFETCH(int, lines);
        QFETCH(QString, said);
        QVERIFY(tk::UseLanguage(language.toStdString()));
        constexpr int through[7][3] = {{1, 2, 3},    {4, 8, 12},   {16, 32, 48}, {5, 10, 15},
                                       {17, 34, 51}, {20, 40, 60}, {21, 42, 63}};
        {
            const auto form = shownWindow();
            tk::headless::click(form->Players(2));
            for (int line = 0; line < lines; ++line)
                for (int cell : through[line]) {
                    form->Ball(cell).Visible(true);
                    form->Ball(cell).BackColor(oracle::players[0].color);
                }
            tk::headless::clear();
            pressCell(*form, 0);
            QCOMPARE(tk::headless::record().announced, std::vector<std::string>{said.toStdString()});
        }
        QVERIFY(tk::UseLanguage("en"));
    }

    // Undo, Redo and Hint are offered only when they would do something.
    void theMenusOfferWhatWouldDoSomething()
    {
        const auto form = shownWindow();
        const auto offered = [&] {
            return QString("%1%2%3").arg(form->UndoItem().Enabled() ? 'U' : '-').arg(form->RedoItem().Enabled() ? 'R' : '-')
                .arg(form->HintItem().Enabled() ? 'H' : '-');
        };
        QCOMPARE(offered(), QString("---")); // no game
        tk::headless::click(form->Players(2));
        QCOMPARE(offered(), QString("--H"));
        pressCell(*form, 0);
        QCOMPARE(offered(), QString("U-H"));
        tk::headless::click(form->UndoItem());
        QCOMPARE(offered(), QString("-RH"));
        tk::headless::click(form->RedoItem());
        QCOMPARE(offered(), QString("U-H"));
        tk::headless::click(form->RedItem()); // the computer to move: a hint is not the person's
        QCOMPARE(offered(), QString("U--"));
        tk::headless::click(form->BlueItem()); // every seat the computer's: Undo takes a move back
        QCOMPARE(offered(), QString("U--"));
        tk::headless::click(form->BlueItem());
        tk::headless::click(form->RedItem());
        QCOMPARE(offered(), QString("U-H"));
    }
};

QTEST_MAIN(AidsTest)
#include "aids_test.moc"
