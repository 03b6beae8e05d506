// Playing alone on the headless platform, whose clock moves only when the test moves it, through
// the menus: the computer's seats, strength and pace, Undo, Hint and New Game.
#include "tests/headless_driver.h"
#include "tests/oracles.h"
#include "toolkit/dialogs.h"
#include "toolkit/headless/headless.h"
#include "window/form1.h"

#include <QTest>

#include <initializer_list>
#include <memory>
#include <string>

using driver::pressCell;
using tk::headless::advance;
using tk::headless::record;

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

// A window with the computer in the given seats, and then the player count chosen.
std::unique_ptr<Form1> startedAlone(int players, std::initializer_list<int> computerSeats)
{
    auto form = std::make_unique<Form1>();
    form->seed = 20261216;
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
    // A person against the computer to the end: each reply comes one pause after the person's
    // move, and a press on the computer's turn is neither made nor kept for later.
    void personAgainstComputer_data()
    {
        QTest::addColumn<int>("strength");
        QTest::newRow("easy") << int(computer::Strength::easy);
        QTest::newRow("medium") << int(computer::Strength::medium);
        QTest::newRow("hard") << int(computer::Strength::hard);
    }
    void personAgainstComputer()
    {
        QFETCH(int, strength);
        Questions questions;
        const auto form = startedAlone(2, {1});
        tk::headless::click(form->strengthItem(computer::Strength(strength))());
        QCOMPARE(int(form->strength), strength);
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
            QCOMPARE(form->turn, 0);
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
        QCOMPARE(form->turn, 0);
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
        QCOMPARE(form->turn, 2);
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
        QVERIFY(empty->Cursor().Visible());
        QCOMPARE(claimed(*empty), 0);
        QVERIFY(lastSaid().starts_with("Hint: level "));

        const auto form = startedAlone(2, {});
        for (int cell : {0, 16, 1, 17, 2, 48})
            pressCell(*form, cell);
        tk::headless::click(form->HintItem());
        // Blue's line along the first row is one cell short; nothing scores more.
        QCOMPARE(form->cursorCell, 3);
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
        QVERIFY(!form->Cursor().Visible());
        QVERIFY(record().announced.empty());
        tk::headless::click(form->NewGameItem());
        tk::headless::runPosted();
        tk::headless::click(form->HintItem());
        QVERIFY(record().announced.empty());
    }

    // New Game asks for the player count at once; the seats outlive it, and a computer
    // playing Blue moves one pause after the board appears.
    void newGameMidGame()
    {
        const auto form = startedAlone(2, {0});
        advance(pace);
        QCOMPARE(claimed(*form), 1);
        QCOMPARE(form->turn, 1);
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
        QCOMPARE(form->turn, 1);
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
            QCOMPARE(form->turn, move % 4);
        }
        QCOMPARE(questions.asked, 0);
        advance(pace);
        QCOMPARE(questions.asked, 1);
        QVERIFY(!form->boardReady());
        for (int slot = 0; slot < 4; ++slot)
            QVERIFY(form->seatItem(slot)().Checked()); // the choices outlive the game
        tk::headless::click(form->Players(4));
        advance(pace);
        QCOMPARE(claimed(*form), 1);
    }
};

QTEST_GUILESS_MAIN(AloneTest)
#include "alone_test.moc"
