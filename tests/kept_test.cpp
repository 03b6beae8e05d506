// The window's record, on the headless platform: replayed in a window of its own it gives the
// same balls, labels and turn; kept for the page's session after every change, it brings the
// game back whole when the window loads again, and what cannot be read gives the start screen.
#include "rules/strengths.h"
#include "tests/headless_driver.h"
#include "tests/oracles.h"
#include "toolkit/dialogs.h"
#include "toolkit/headless/headless.h"
#include "toolkit/session.h"
#include "window/form1.h"

#include <QTest>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

using driver::pressCell;
using tk::headless::advance;

namespace {

constexpr int pace = 500;             // milliseconds from one move to the computer's
const std::string keptName = "game";  // what the window keeps its game under
const std::string header = "Korvelle record 2\n";

// A strength's effort with a few playouts, for games that stay quick under the sanitizers.
computer::Effort quickEffort(rules::Strength strength)
{
    computer::Effort effort = computer::effortOf(strength);
    effort.playouts = std::min<std::int64_t>(effort.playouts, 64);
    return effort;
}

std::unique_ptr<Form1> shownWindow()
{
    auto form = std::make_unique<Form1>();
    form->opponent().seed = 1;
    form->opponent().effortOf = quickEffort;
    form->Show();
    tk::headless::runPosted();
    return form;
}

// Everything a player sees of two windows, the same.
void compareWindows(Form1& replayed, Form1& played)
{
    QCOMPARE(replayed.boardReady(), played.boardReady());
    for (int i = 2; i <= 4; ++i)
        QCOMPARE(replayed.Players(i).Visible(), played.Players(i).Visible());
    if (!played.boardReady())
        return;
    for (int cell = 0; cell < 64; ++cell) {
        QCOMPARE(replayed.Ball(cell).Visible(), played.Ball(cell).Visible());
        if (played.Ball(cell).Visible()) // a ball taken back keeps its fill out of sight
            QCOMPARE(replayed.Ball(cell).BackColor(), played.Ball(cell).BackColor());
        QCOMPARE(replayed.Ball(cell).Caption(), played.Ball(cell).Caption());
    }
    for (int slot = 0; slot < 4; ++slot) {
        QCOMPARE(replayed.PlayerScore(slot).Caption(), played.PlayerScore(slot).Caption());
        QCOMPARE(replayed.PlayerScore(slot).BackColor(), played.PlayerScore(slot).BackColor());
        QCOMPARE(replayed.PlayerScore(slot).Visible(), played.PlayerScore(slot).Visible());
        QCOMPARE(replayed.seatItem(slot)().Checked(), played.seatItem(slot)().Checked());
    }
    QCOMPARE(replayed.Turn().Caption(), played.Turn().Caption());
    QCOMPARE(replayed.Turn().BackColor(), played.Turn().BackColor());
    QCOMPARE(replayed.values().turn, played.values().turn);
    QCOMPARE(replayed.values().numplayers, played.values().numplayers);
    for (const rules::StrengthRow& row : rules::strengths)
        QCOMPARE(replayed.strengthItem(row.strength).Checked(), played.strengthItem(row.strength).Checked());
}

// A session of play: cells pressed, and commands by name.
void play(Form1& form, const QStringList& steps)
{
    for (const QString& step : steps) {
        bool isCell = false;
        const int cell = step.toInt(&isCell);
        if (isCell)
            pressCell(form, cell);
        else if (step == "undo")
            tk::headless::click(form.UndoItem());
        else if (step == "redo")
            tk::headless::click(form.RedoItem());
        else if (step == "hard")
            tk::headless::click(form.strengthItem(rules::Strength::hard));
        else if (step == "red" || step == "blue")
            tk::headless::click(form.seatItem(step == "red" ? 1 : 0)());
        else if (step == "wait")
            advance(pace);
        else if (step.startsWith("players"))
            tk::headless::click(form.Players(step.back().digitValue()));
        else
            qFatal("no step %s", qPrintable(step));
    }
}

// The lines the window leaves for its developers.
struct Logged {
    std::vector<std::string> lines;
    Logged()
    {
        tk::OnLog([this](const std::string& line) { lines.push_back(line); });
    }
    ~Logged() { tk::OnLog(nullptr); }
};

} // namespace

class KeptTest : public QObject {
    Q_OBJECT

private slots:
    void init() { tk::headless::useSession(true); }
    void cleanup()
    {
        tk::headless::useSession(false);
        tk::headless::answerWith({});
    }

    // A game played, its record replayed in a window of its own: the same balls, labels, turn
    // and menus; and a window loading with the record kept shows the same again.
    void aReplayedRecordShowsTheWindowsGame_data()
    {
        QTest::addColumn<QStringList>("steps");
        QTest::newRow("no board yet") << QStringList{"red"};
        QTest::newRow("a board and no move") << QStringList{"players3"};
        QTest::newRow("people, one taken back") << QStringList{"players2", "0", "21", "1", "undo"};
        QTest::newRow("a line scored, all taken back and some played again")
            << QStringList{"players2", "0", "16", "1", "17", "2", "18", "3", "undo", "undo", "undo", "redo", "redo"};
        QTest::newRow("against the computer, its reply taken back and played again")
            << QStringList{"red", "hard", "players2", "5", "wait", "6", "wait", "undo", "redo"};
        QTest::newRow("four players, the computer to move")
            << QStringList{"players4", "0", "1", "2", "3", "4", "red"};
    }
    void aReplayedRecordShowsTheWindowsGame()
    {
        QFETCH(QStringList, steps);
        const auto played = shownWindow();
        play(*played, steps);
        tk::headless::useSession(false);
        const auto replayed = shownWindow();
        replayed->replay(played->record());
        compareWindows(*replayed, *played);
        QCOMPARE(rules::write(replayed->record()), rules::write(played->record()));

        tk::headless::useSession(true);
        const auto other = shownWindow();
        play(*other, steps);
        const auto reloaded = shownWindow(); // as the page loads again in the same tab
        compareWindows(*reloaded, *other);
    }

    // The kept text is the record, written after every change; New Game, and "Play again?"
    // answered either way, forget it.
    void theRecordIsKeptAfterEveryChangeAndForgottenWhenTheGameEnds()
    {
        const auto form = shownWindow();
        QCOMPARE(tk::Kept(keptName), std::string()); // the choice of players is not a game
        tk::headless::click(form->RedItem());
        QCOMPARE(tk::Kept(keptName), std::string());
        tk::headless::click(form->Players(2));
        QCOMPARE(tk::Kept(keptName), header + "2 R easy:");
        pressCell(*form, 0);
        QCOMPARE(tk::Kept(keptName), header + "2 R easy: B111");
        advance(pace);
        QVERIFY(tk::Kept(keptName).starts_with(header + "2 R easy: B111 R"));
        tk::headless::click(form->UndoItem());
        QVERIFY(tk::Kept(keptName).starts_with(header + "2 R easy: | B111 R"));
        tk::headless::click(form->strengthItem(rules::Strength::beginner));
        QVERIFY(tk::Kept(keptName).starts_with(header + "2 R beginner: | B111 R"));
        tk::headless::click(form->NewGameItem());
        tk::headless::runPosted();
        QCOMPARE(tk::Kept(keptName), std::string());

        for (const bool yes : {true, false}) {
            int ended = 0;
            tk::OnEnd([&] { ++ended; });
            tk::headless::answerWith([yes](const std::string&, const std::string&) { return yes; });
            const auto full = shownWindow();
            tk::headless::click(full->Players(4));
            for (int cell = 0; cell < 63; ++cell)
                pressCell(*full, cell);
            QVERIFY(!tk::Kept(keptName).empty());
            pressCell(*full, 63);
            QCOMPARE(tk::Kept(keptName), std::string());
            QCOMPARE(ended, yes ? 0 : 1);
            tk::OnEnd(nullptr);
        }
    }

    // A full board kept while "Play again?" was open asks it again, once the window is loaded,
    // as an event of its own; answered, the game is forgotten.
    void anOpenQuestionIsAskedAgain()
    {
        std::string record = "2 - hard:";
        for (int move = 0; move < 64; ++move)
            record += std::string(" ") + "BR"[move % 2] + char('1' + move / 16) + char('1' + move / 4 % 4) + char('1' + move % 4);
        tk::Keep(keptName, header + record);
        std::vector<std::string> asked;
        tk::headless::answerWith([&](const std::string& prompt, const std::string&) {
            asked.push_back(prompt);
            return true;
        });
        const auto form = shownWindow();
        QVERIFY(asked.empty()); // not while the window loads
        QCOMPARE(form->Ball(63).BackColor(), oracle::players[1].color);
        advance(1);
        QCOMPARE(asked.size(), size_t(1));
        QVERIFY(asked[0].ends_with("Play again?"));
        QVERIFY(!form->boardReady()); // Yes: the choice of players
        QCOMPARE(tk::Kept(keptName), std::string());
    }

    // A game kept with the computer to move: its move is asked for again, one pause on.
    void theComputerMovesOnInAGameTakenUp()
    {
        tk::Keep(keptName, header + "2 R easy: B111");
        const auto form = shownWindow();
        QCOMPARE(form->values().turn, 1);
        QVERIFY(form->RedItem().Checked() && form->strengthItem(rules::Strength::easy).Checked() &&
                !form->strengthItem(rules::Strength::medium).Checked());
        advance(pace);
        QCOMPARE(form->record().played, 2);
        QVERIFY(tk::Kept(keptName).starts_with(header + "2 R easy: B111 R"));
    }

    // A game kept while the computer had three strengths is taken up with its hard, the
    // strongest then, as Expert, and kept again in today's words.
    void aGameKeptWithThreeStrengthsIsTakenUp()
    {
        tk::Keep(keptName, "Korvelle record 1\n2 B hard: B111* R112");
        const auto form = shownWindow();
        QCOMPARE(form->record().played, 2);
        QVERIFY(form->strengthItem(rules::Strength::expert).Checked());
        QCOMPARE(tk::Kept(keptName), header + "2 B expert: B111* R112");
    }

    // Redo plays on a game taken up, as it would have.
    void redoPlaysOnInAGameTakenUp()
    {
        tk::Keep(keptName, header + "3 - medium: B111 | R112 G113");
        const auto form = shownWindow();
        QVERIFY(!form->Ball(1).Visible());
        tk::headless::click(form->RedoItem());
        QCOMPARE(form->Ball(1).BackColor(), oracle::players[1].color);
        tk::headless::click(form->RedoItem());
        QCOMPARE(form->Ball(2).BackColor(), oracle::players[2].color);
        QCOMPARE(form->Turn().Caption(), std::string("Blue's Turn"));
    }

    // Kept text that cannot be read is dropped with one line for the developers: the start
    // screen, nothing claimed, and nothing kept.
    void whatCannotBeReadGivesTheStartScreen_data()
    {
        QTest::addColumn<QString>("kept");
        QTest::addColumn<QString>("why");
        QTest::newRow("another version") << "Korvelle record 3\n2 - easy: B111" << "it was kept by another version";
        QTest::newRow("no header") << "2 - easy: B111" << "it was kept by another version";
        QTest::newRow("cut short") << "Korvelle record 2\n2 - easy: B11" << "a move is not a letter and three digits";
        QTest::newRow("edited: a cell twice") << "Korvelle record 2\n2 - easy: B111 R111"
                                             << "a cell is claimed twice";
        QTest::newRow("edited: five players") << "Korvelle record 2\n5 - easy:" << "the number of players is not 2, 3 or 4";
        QTest::newRow("bytes") << QString::fromLatin1("Korvelle record 2\n\xff\x01") << "the number of players is not 2, 3 or 4";
    }
    void whatCannotBeReadGivesTheStartScreen()
    {
        QFETCH(QString, kept);
        QFETCH(QString, why);
        Logged logged;
        tk::Keep(keptName, kept.toStdString());
        const auto form = shownWindow();
        QCOMPARE(logged.lines, std::vector<std::string>{"the game kept for this tab cannot be read (" + why.toStdString() +
                                                        "), so a new one starts"});
        QVERIFY(!form->boardReady());
        QVERIFY(form->Players(2).Visible());
        QCOMPARE(tk::Kept(keptName), std::string());
        advance(10 * pace);
        QVERIFY(!form->boardReady());
    }
};

QTEST_GUILESS_MAIN(KeptTest)
#include "kept_test.moc"
