// Playing alone on the headless platform, whose clock moves only when the test moves it, through
// the menus: the computer's seats, strength and pace, Undo, Redo, Hint and New Game; the
// engine's jobs held back to change the game under them; each game's own seed.
#include "rules/strengths.h"
#include "tests/headless_driver.h"
#include "tests/oracles.h"
#include "toolkit/dialogs.h"
#include "toolkit/headless/headless.h"
#include "window/form1.h"
#include "window/move_job.h"

#include <QTest>

#include <algorithm>
#include <cstdint>
#include <initializer_list>
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <vector>

using driver::pressCell;
using tk::headless::advance;
using tk::headless::finishHeldJobs;
using tk::headless::heldJobs;
using tk::headless::record;
using Jobs = std::vector<std::string>;

namespace {

constexpr int pace = 500; // milliseconds from one move to the computer's

// The player whose colour the cell's ball shows, or -1 while the cell is free.
int ownerOf(const Form1& form, int cell)
{
    if (!form.Ball(cell).Visible())
        return -1;
    for (int slot = 0; slot < 4; ++slot)
        if (form.Ball(cell).BackColor() == oracle::players[slot].color)
            return slot;
    return -2;
}

int claimed(const Form1& form)
{
    int count = 0;
    for (int cell = 0; cell < 64; ++cell)
        count += form.Ball(cell).Visible();
    return count;
}

int firstFree(const Form1& form)
{
    int cell = 0;
    while (form.Ball(cell).Visible())
        ++cell;
    return cell;
}

std::string lastSaid() { return record().announced.empty() ? std::string() : record().announced.back(); }

// A strength's effort with a few playouts: whole games stay quick under the sanitizers.
computer::Effort quickEffort(rules::Strength strength)
{
    computer::Effort effort = computer::effortOf(strength);
    effort.playouts = std::min<std::int64_t>(effort.playouts, 64);
    return effort;
}

// A window with the computer in the given seats, and then the player count chosen.
std::unique_ptr<Form1> startedAlone(int players, std::initializer_list<int> computerSeats)
{
    auto form = std::make_unique<Form1>();
    form->opponent().seed = 20261216;
    form->opponent().effortOf = quickEffort;
    form->Show();
    for (int slot : computerSeats)
        tk::headless::click(form->seatItem(slot)());
    tk::headless::click(form->Players(players));
    tk::headless::runPosted();
    tk::headless::clear();
    return form;
}

// The questions asked; each is answered Yes, to play again.
struct Questions {
    int asked = 0;
    Questions()
    {
        tk::headless::answerWith([this](const std::string&, const std::string&) {
            ++asked;
            return true;
        });
    }
    ~Questions() { tk::headless::answerWith({}); }
};

} // namespace

class AloneTest : public QObject {
    Q_OBJECT

private slots:
    void cleanup()
    {
        tk::headless::holdJobs(false);
        finishHeldJobs();
        tk::headless::answerWith({});
    }

    // A person against the computer to the end: each reply comes one pause after the person's
    // move, and a press on the computer's turn is neither made nor kept for later.
    void personAgainstComputer_data()
    {
        QTest::addColumn<int>("strength");
        for (const rules::StrengthRow& row : rules::strengths)
            QTest::newRow(row.word.data()) << int(row.strength);
    }
    void personAgainstComputer()
    {
        QFETCH(int, strength);
        Questions questions;
        const auto form = startedAlone(2, {1});
        tk::headless::click(form->strengthItem(rules::Strength(strength)));
        QCOMPARE(int(form->opponent().strength()), strength);
        for (int move = 0; move < 64; move += 2) {
            const int cell = firstFree(*form);
            pressCell(*form, cell);
            QCOMPARE(ownerOf(*form, cell), 0);
            pressCell(*form, firstFree(*form)); // the computer's turn: nothing happens
            QCOMPARE(claimed(*form), move + 1);
            advance(pace - 1);
            QCOMPARE(claimed(*form), move + 1);
            advance(1);
            if (move == 62)
                break; // the reply was the last move, and the window is a new game's
            QCOMPARE(claimed(*form), move + 2);
            QCOMPARE(form->values().turn, 0);
        }
        QCOMPARE(questions.asked, 1);
        QVERIFY(!form->boardReady()); // Yes: the player count is asked again
        QVERIFY(form->Players(2).Visible());
    }

    // Undo takes back the person's last move and the computer's reply after it, or the
    // person's move alone while the reply is still to come; with no person's move, nothing.
    void undoAfterReply()
    {
        const auto form = startedAlone(2, {1});
        pressCell(*form, 1);
        advance(pace);
        QCOMPARE(claimed(*form), 2);
        tk::headless::click(form->UndoItem());
        QCOMPARE(claimed(*form), 0);
        QCOMPARE(form->values().turn, 0);
        QCOMPARE(form->Turn().Caption(), std::string("Blue's Turn"));
        QCOMPARE(form->Turn().BackColor(), tk::RGB(128, 255, 255)); // as on a new board
        QCOMPARE(lastSaid(), std::string("Blue's move at level 1, row 1, column 2 is taken back."));
        QCOMPARE(record().announced.size(), size_t(3)); // the two claims and the taking back
        advance(10 * pace);
        QCOMPARE(claimed(*form), 0); // Blue is a person's: nothing comes
    }
    void undoBeforeReply()
    {
        const auto form = startedAlone(2, {1});
        pressCell(*form, 21);
        advance(pace / 2);
        tk::headless::click(form->UndoItem());
        QCOMPARE(ownerOf(*form, 21), -1);
        QCOMPARE(lastSaid(), std::string("Blue's move at level 2, row 2, column 2 is taken back."));
        advance(10 * pace);
        QCOMPARE(claimed(*form), 0); // the pending reply was cancelled
        tk::headless::click(form->UndoItem());
        QCOMPARE(record().announced.size(), size_t(2)); // nothing left to take back
    }
    // Redo plays the person's move and the computer's reply again at once, at the same cells,
    // each said as a claim; a new move forgets what could be redone.
    void redoReplaysTheMoveAndItsReplyAtOnce()
    {
        const auto form = startedAlone(2, {1});
        pressCell(*form, 1);
        advance(pace);
        int reply = 0;
        while (reply < 63 && ownerOf(*form, reply) != 1)
            ++reply;
        QCOMPARE(ownerOf(*form, reply), 1);
        tk::headless::click(form->UndoItem());
        QCOMPARE(claimed(*form), 0);
        tk::headless::clear();
        tk::headless::click(form->RedoItem());
        QCOMPARE(ownerOf(*form, 1), 0);
        QCOMPARE(ownerOf(*form, reply), 1);
        QCOMPARE(claimed(*form), 2);
        QCOMPARE(form->Turn().Caption(), std::string("Blue's Turn"));
        QCOMPARE(record().announced.size(), size_t(2));
        QCOMPARE(record().announced[0], std::string("Blue takes level 1, row 1, column 2."));
        QVERIFY(record().announced[1].starts_with("Red takes "));
        advance(10 * pace);
        QCOMPARE(claimed(*form), 2); // Blue's turn: nothing more comes
        tk::headless::click(form->RedoItem());
        QCOMPARE(claimed(*form), 2); // nothing left to redo

        tk::headless::click(form->UndoItem());
        pressCell(*form, 40);
        tk::headless::click(form->RedoItem());
        QCOMPARE(ownerOf(*form, 1), -1); // the new move forgot the old one
        QCOMPARE(claimed(*form), 1);
    }
    // Between people the last move goes, and the scores and the turn label follow it.
    void undoBetweenPeople()
    {
        const auto form = startedAlone(2, {});
        for (int cell : {0, 16, 1, 17, 2, 18, 3})
            pressCell(*form, cell);
        QCOMPARE(form->PlayerScore(0).Caption(), std::string("Blue: 1"));
        tk::headless::click(form->UndoItem());
        QCOMPARE(ownerOf(*form, 3), -1);
        QCOMPARE(ownerOf(*form, 18), 1);
        QCOMPARE(form->PlayerScore(0).Caption(), std::string("Blue: 0"));
        QCOMPARE(form->Turn().Caption(), std::string("Blue's Turn"));
        QCOMPARE(form->Turn().BackColor(), oracle::players[0].color);
        QCOMPARE(lastSaid(), std::string("Blue's move at level 1, row 1, column 4 is taken back."));
    }
    // With every seat the computer's, Undo takes back one move and the computer plays on.
    void undoWithEverySeatComputer()
    {
        const auto form = startedAlone(3, {0, 1, 2});
        advance(3 * pace);
        QCOMPARE(claimed(*form), 3);
        tk::headless::click(form->UndoItem());
        QCOMPARE(claimed(*form), 2);
        QCOMPARE(form->values().turn, 2);
        QVERIFY(lastSaid().starts_with("Green's move at "));
        advance(pace - 1);
        QCOMPARE(claimed(*form), 2);
        advance(1);
        QCOMPARE(claimed(*form), 3);
    }

    // Hint shows the cursor on the strongest move and says where it is; Enter then claims it.
    void hint()
    {
        const auto empty = startedAlone(2, {});
        tk::headless::click(empty->HintItem()); // an empty board has a strongest move too
        QVERIFY(!empty->Cursor().Visible()); // asked of the worker: it comes as an event of its own
        tk::headless::runPosted();
        QVERIFY(empty->Cursor().Visible());
        QCOMPARE(claimed(*empty), 0);
        QVERIFY(lastSaid().starts_with("Hint: level "));

        const auto form = startedAlone(2, {});
        for (int cell : {0, 16, 1, 17, 2, 48})
            pressCell(*form, cell);
        tk::headless::click(form->HintItem());
        tk::headless::runPosted();
        // Blue's line along the first row is one cell short; nothing scores more.
        QCOMPARE(form->cursorCell(), 3);
        QCOMPARE(lastSaid(), std::string("Hint: level 1, row 1, column 4."));
        QCOMPARE(claimed(*form), 6);
        tk::headless::keyDown(*form, tk::vbKeyReturn);
        QCOMPARE(ownerOf(*form, 3), 0);
        QCOMPARE(form->PlayerScore(0).Caption(), std::string("Blue: 1"));
    }
    void noHintOnTheComputersTurnNorBeforeTheBoard()
    {
        const auto form = startedAlone(2, {1});
        pressCell(*form, 0);
        tk::headless::clear();
        tk::headless::click(form->HintItem());
        tk::headless::runPosted();
        QVERIFY(!form->Cursor().Visible());
        QVERIFY(record().announced.empty());
        tk::headless::click(form->NewGameItem());
        tk::headless::runPosted();
        tk::headless::click(form->HintItem());
        tk::headless::runPosted();
        QVERIFY(record().announced.empty());
    }

    // New Game asks for the player count at once; the seats outlive it, and a computer
    // playing Blue moves one pause after the board appears.
    void newGameMidGame()
    {
        const auto form = startedAlone(2, {0});
        advance(pace);
        QCOMPARE(claimed(*form), 1);
        QCOMPARE(form->values().turn, 1);
        tk::headless::click(form->NewGameItem());
        tk::headless::runPosted();
        QVERIFY(!form->boardReady());
        QVERIFY(form->Players(3).Visible());
        QVERIFY(form->BlueItem().Checked() && !form->RedItem().Checked());
        advance(10 * pace); // no board, no move
        tk::headless::click(form->Players(3));
        QCOMPARE(claimed(*form), 0);
        advance(pace - 1);
        QCOMPARE(claimed(*form), 0);
        advance(1);
        QCOMPARE(claimed(*form), 1);
        QCOMPARE(form->values().turn, 1);
    }

    // A seat ticked on its own turn moves one pause after the tick; unticked before its move
    // it is a person's at once; a colour not in play changes nothing.
    void seatTickedAndUntickedMidGame()
    {
        const auto form = startedAlone(2, {2});
        pressCell(*form, 0);
        advance(10 * pace);
        QCOMPARE(claimed(*form), 1); // Green is not in play
        tk::headless::click(form->RedItem()); // ticked
        advance(pace - 1);
        QCOMPARE(claimed(*form), 1);
        advance(1);
        QCOMPARE(claimed(*form), 2);
        pressCell(*form, firstFree(*form));
        advance(pace / 2);
        tk::headless::click(form->RedItem()); // unticked
        advance(10 * pace);
        QCOMPARE(claimed(*form), 3);
        const int cell = firstFree(*form);
        pressCell(*form, cell);
        QCOMPARE(ownerOf(*form, cell), 1);
    }

    // With every seat the computer's, it plays the whole game at its pace; the question comes
    // from its 64th move, and the seats play the next game too.
    void fourComputersPlayToTheEnd()
    {
        Questions questions;
        const auto form = startedAlone(4, {0, 1, 2, 3});
        for (int move = 1; move < 64; ++move) {
            advance(pace);
            QCOMPARE(claimed(*form), move);
            QCOMPARE(form->values().turn, move % 4);
        }
        QCOMPARE(questions.asked, 0);
        advance(pace);
        QCOMPARE(questions.asked, 1);
        QVERIFY(!form->boardReady());
        for (int slot = 0; slot < 4; ++slot)
            QVERIFY(form->seatItem(slot)().Checked()); // the choices outlive the game
        const std::uint64_t firstSeed = form->opponent().gameSeed();
        tk::headless::click(form->Players(4));
        QVERIFY(form->opponent().gameSeed() != firstSeed); // Yes started a game of its own
        advance(pace);
        QCOMPARE(claimed(*form), 1);
    }

    // The computer's move is asked of the worker once its pause is over, and claimed only when
    // the result comes back, as an event of its own; meanwhile no second job is given and a
    // press on the computer's turn makes no move.
    void theMoveComesAsAnEventOfItsOwn()
    {
        const auto form = startedAlone(2, {1});
        tk::headless::holdJobs(true);
        pressCell(*form, 0);
        advance(pace);
        QCOMPARE(heldJobs().size(), size_t(1));
        advance(10 * pace);
        pressCell(*form, 5);
        QCOMPARE(heldJobs().size(), size_t(1));
        QCOMPARE(claimed(*form), 1);
        finishHeldJobs();
        QCOMPARE(claimed(*form), 2);
        QCOMPARE(form->values().turn, 0);
        QVERIFY(lastSaid().starts_with("Red takes "));
    }

    // A move asked for a game that has changed since is not made when its result comes back:
    // the move the game now needs is asked for instead, at once if its pause is over, and never
    // while the outdated job is out. Blue and Red are the computer's; Blue has moved and Red's
    // move is out when the game changes.
    void anOutdatedMoveIsDroppedAndAskedAgain_data()
    {
        QTest::addColumn<QString>("change");
        QTest::addColumn<int>("claimedAfter");   // cells claimed once the change is made
        QTest::addColumn<QString>("askedAgain"); // Blue's first job, Red's outdated one, or another
        QTest::newRow("Undo") << "undo" << 0 << "Blue's first";
        QTest::newRow("the strength changed") << "strength" << 1 << "another";
        QTest::newRow("Red unticked, then ticked again") << "unticked" << 1 << "Red's";
        QTest::newRow("Red unticked and moved by a person") << "person" << 2 << "another";
    }
    void anOutdatedMoveIsDroppedAndAskedAgain()
    {
        QFETCH(QString, change);
        QFETCH(int, claimedAfter);
        QFETCH(QString, askedAgain);
        const auto form = startedAlone(2, {0, 1});
        tk::headless::holdJobs(true);
        advance(pace);
        const Jobs blues = heldJobs();
        finishHeldJobs();
        advance(pace);
        const Jobs reds = heldJobs();
        QCOMPARE(reds.size(), size_t(1));
        QCOMPARE(claimed(*form), 1);
        if (change == "undo") {
            tk::headless::click(form->UndoItem());
        } else if (change == "strength") {
            tk::headless::click(form->strengthItem(rules::Strength::hard));
        } else {
            tk::headless::click(form->RedItem());
            if (change == "person")
                pressCell(*form, firstFree(*form));
        }
        QCOMPARE(claimed(*form), claimedAfter);
        advance(10 * pace);
        QCOMPARE(heldJobs(), reds); // one job out at a time
        finishHeldJobs();
        QCOMPARE(claimed(*form), claimedAfter); // dropped
        if (change == "unticked") {
            QCOMPARE(heldJobs(), Jobs{}); // Red is a person's: nothing is asked
            tk::headless::click(form->RedItem());
            advance(pace);
        }
        const Jobs again = heldJobs();
        QCOMPARE(again.size(), size_t(1));
        if (askedAgain == "Blue's first")
            QCOMPARE(again, blues); // the game as it was at Blue's first job: the same job
        else if (askedAgain == "Red's")
            QCOMPARE(again, reds);
        else
            QVERIFY(again != blues && again != reds);
        finishHeldJobs();
        QCOMPARE(claimed(*form), claimedAfter + 1);
    }

    // New Game drops the job out with the window; the new game asks afresh, with a seed of its
    // own, so a computer playing Blue opens its games on different cells.
    void eachGameHasASeedOfItsOwn()
    {
        const auto form = startedAlone(2, {0});
        tk::headless::holdJobs(true);
        advance(pace);
        Jobs asked = heldJobs();
        std::set<int> openings;
        for (int game = 0; game < 6; ++game) {
            tk::headless::click(form->NewGameItem());
            tk::headless::runPosted();
            tk::headless::click(form->Players(2));
            advance(pace);
            QCOMPARE(heldJobs().size(), size_t(1)); // the last game's job went with its window
            QVERIFY(std::find(asked.begin(), asked.end(), heldJobs()[0]) == asked.end());
            asked.push_back(heldJobs()[0]);
            finishHeldJobs();
            QCOMPARE(claimed(*form), 1);
            for (int cell = 0; cell < 64; ++cell)
                if (ownerOf(*form, cell) == 0)
                    openings.insert(cell);
        }
        QVERIFY2(openings.size() >= 2, "every game opened on the same cell");
    }

    // A result that comes while a box is open waits until the box is answered; the move is
    // then made, as the game has not changed.
    void aMoveWaitsWhileABoxIsOpen()
    {
        const auto form = startedAlone(2, {1});
        tk::headless::holdJobs(true);
        pressCell(*form, 0);
        advance(pace);
        int duringBox = -1;
        tk::headless::answerWith([&](const std::string&, const std::string&) {
            finishHeldJobs();
            tk::headless::runPosted(); // the box's own loop
            duringBox = claimed(*form);
            return true;
        });
        tk::headless::click(form->AboutItem());
        QCOMPARE(duringBox, 1);
        tk::headless::runPosted();
        QCOMPARE(claimed(*form), 2);
    }

    // A hint asked for a position since changed is not shown; one asked while an outdated job
    // is out is asked once the worker is free, and then shown.
    void anOutdatedHintIsNotShown()
    {
        const auto form = startedAlone(2, {});
        tk::headless::holdJobs(true);
        tk::headless::click(form->HintItem());
        QCOMPARE(heldJobs().size(), size_t(1));
        pressCell(*form, 0);
        finishHeldJobs();
        QVERIFY(!form->Cursor().Visible());
        QCOMPARE(record().announced.size(), size_t(1)); // Blue's claim alone

        tk::headless::click(form->RedItem()); // Red's move is out ...
        advance(pace);
        const Jobs reds = heldJobs();
        tk::headless::click(form->RedItem()); // ... and Red is a person's again
        tk::headless::click(form->HintItem());
        QCOMPARE(heldJobs(), reds);
        finishHeldJobs();
        QCOMPARE(claimed(*form), 1);
        QCOMPARE(heldJobs().size(), size_t(1)); // the hint, asked now
        QVERIFY(heldJobs() != reds);
        finishHeldJobs();
        QVERIFY(form->Cursor().Visible());
        QVERIFY(lastSaid().starts_with("Hint: level "));
    }

    // The job is a line of text the work reads back as written; anything else is no job, and
    // its result says so, as it does for a position the engine refuses.
    void aJobIsReadAsWrittenAndNothingElseIs_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("result"); // "cell" for any cell
        const std::string written = move_job::write({.position = {.cells = {1, 2, 0, 0}, .players = 2, .turn = 0},
                                                     .effort = quickEffort(rules::strongest),
                                                     .seed = ~std::uint64_t{0}});
        QTest::newRow("written") << QString::fromStdString(written) << "cell";
        QTest::newRow("empty") << "" << "none: not a job";
        QTest::newRow("a word short") << QString::fromStdString(written.substr(0, written.rfind(' '))) << "none: not a job";
        QTest::newRow("a word more") << QString::fromStdString(written + " 5") << "none: not a job";
        QTest::newRow("a space more") << QString::fromStdString(written + " ") << "none: not a job";
        QTest::newRow("two spaces") << QString::fromStdString("move  " + written.substr(5)) << "none: not a job";
        QTest::newRow("another word") << QString::fromStdString("hint" + written.substr(4)) << "none: not a job";
        QTest::newRow("a seed past 64 bits") << QString::fromStdString(written + "0") << "none: not a job";
        QTest::newRow("five players") << "move 5 0 0 0 0 0 64 0 0 0 0 1" << "none: the number of players is not 2, 3 or 4";
    }
    void aJobIsReadAsWrittenAndNothingElseIs()
    {
        QFETCH(QString, text);
        QFETCH(QString, result);
        const std::string done = move_job::work(text.toStdString());
        if (result == "cell") {
            QVERIFY(move_job::read(text.toStdString()).has_value());
            const std::optional<int> cell = move_job::cellOf(done);
            QVERIFY2(cell && *cell >= 2 && *cell < 64, done.c_str()); // a free one
        } else {
            QCOMPARE(QString::fromStdString(done), result);
            QVERIFY(!move_job::cellOf(done));
        }
    }

    // A result that names no free cell makes no move, and takes nothing down with it: the game
    // goes on once it changes.
    void aResultWithNoCellMakesNoMove_data()
    {
        QTest::addColumn<QString>("result");
        QTest::newRow("empty") << "";
        QTest::newRow("words") << "a cell, please";
        QTest::newRow("no cell on the board") << "cell 64";
        QTest::newRow("negative") << "cell -1";
        QTest::newRow("a cell and more") << "cell 5 6";
        QTest::newRow("a refusal") << "none: the board is full";
    }
    void aResultWithNoCellMakesNoMove()
    {
        QFETCH(QString, result);
        const auto form = startedAlone(2, {1});
        tk::headless::holdJobs(true);
        pressCell(*form, 0);
        advance(pace);
        finishHeldJobs(result.toStdString());
        advance(10 * pace);
        QCOMPARE(claimed(*form), 1);
        QCOMPARE(heldJobs(), Jobs{});
        tk::headless::click(form->UndoItem());
        pressCell(*form, 0);
        advance(pace);
        finishHeldJobs();
        QCOMPARE(claimed(*form), 2);
    }
};

QTEST_GUILESS_MAIN(AloneTest)
#include "alone_test.moc"
