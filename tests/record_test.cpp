// The record of a game: its text read back as written and nothing else read, the position and
// board it stands for, and how far Undo and Redo take it.
#include "rules/record.h"
#include "window/position.h"

#include <QTest>

#include <cstdint>
#include <string>

namespace {

// A cell as the notation writes it: level, row and column, each from 1.
int cell(int level, int row, int column) { return 16 * (level - 1) + 4 * (row - 1) + (column - 1); }

// For texts a test takes as valid. QVERIFY can't be used here, as on failure it returns without a
// value, so a text that does not read ends the whole program through qFatal, naming the text.
rules::Record read(const QString& text)
{
    const std::optional<rules::Record> record = rules::readRecord(text.toStdString());
    if (!record)
        qFatal("cannot read %s", qPrintable(text));
    return *record;
}

} // namespace

// A test with a table is a pair of slots: Qt Test calls the one ending in _data to fill the rows,
// then the other once for each row. QFETCH finds a column by its name, so name and type must agree
// in both.
class RecordTest : public QObject {
    Q_OBJECT

private slots:
    // Each text is read as the record it writes, and written again word for word.
    void readsWhatItWrites_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<int>("players");
        QTest::addColumn<QString>("seats"); // the computer's, as "0110": Red and Green
        // The enumeration's number, which the rows pin from beginner as 0 to expert as 4.
        QTest::addColumn<int>("strength");
        // Moves on the board, those before the bar; the two lists below also hold the moves after
        // it.
        QTest::addColumn<int>("played");
        QTest::addColumn<QList<int>>("cells");
        // One entry for each cell, in the same order: 1 where the move carries an asterisk.
        QTest::addColumn<QList<int>>("byComputer");
        QTest::newRow("a board and nothing on it") << "2 - medium:" << 2 << "0000" << 2 << 0 << QList<int>{} << QList<int>{};
        // R214* is level 2, row 1, column 4: 16 + 0 + 3 = cell 19. B444 is 48 + 12 + 3 = 63, the
        // last cell.
        QTest::newRow("a person against Red") << "2 R hard: B111 R214* B444" << 2 << "0100" << 3 << 3
                                              << QList<int>{cell(1, 1, 1), cell(2, 1, 4), cell(4, 4, 4)} << QList<int>{0, 1, 0};
        // Yellow has no turn in a game of three, yet its letter is accepted among the seats and
        // must survive the writing.
        QTest::newRow("a seat not in play") << "3 BY easy: B423*" << 3 << "1001" << 1 << 1 << QList<int>{cell(4, 2, 3)}
                                            << QList<int>{1};
        // Four moves are kept but only two are played: the bar stands between them and the two
        // that can be redone.
        QTest::newRow("moves to redo") << "4 BRGY expert: B111* R112* | G113* Y114*" << 4 << "1111" << 4 << 2
                                       << QList<int>{0, 1, 2, 3} << QList<int>{1, 1, 1, 1};
        QTest::newRow("everything taken back") << "2 - beginner: | B321 R322" << 2 << "0000" << 0 << 0
                                               << QList<int>{cell(3, 2, 1), cell(3, 2, 2)} << QList<int>{0, 0};
    }
    void readsWhatItWrites()
    {
        QFETCH(QString, text);
        QFETCH(int, players);
        QFETCH(QString, seats);
        QFETCH(int, strength);
        QFETCH(int, played);
        QFETCH(QList<int>, cells);
        QFETCH(QList<int>, byComputer);
        const rules::Record record = read(text);
        QCOMPARE(record.players, players);
        // All four slots are compared whatever the number of players, so a seat outside the game
        // is checked too.
        for (int slot = 0; slot < 4; ++slot)
            QCOMPARE(record.computer[slot], seats[slot] == '1');
        QCOMPARE(int(record.strength), strength);
        QCOMPARE(record.played, played);
        // QCOMPARE leaves the test when it fails, so the loop below never indexes past the shorter
        // of the two.
        QCOMPARE(int(record.moves.size()), cells.size());
        for (int move = 0; move < cells.size(); ++move) {
            QCOMPARE(record.moves[move].cell, cells[move]);
            QCOMPARE(record.moves[move].byComputer, byComputer[move] == 1);
        }
        // The fields above hold no player's letter for a move; writing the record back is what
        // checks the letters, the blanks and the bar.
        QCOMPARE(QString::fromStdString(rules::write(record)), text);
    }

    // Any other text is no record, and the reason says what is wrong with it.
    void readsNothingElse_data()
    {
        QTest::addColumn<QString>("text");
        // Compared word for word, so a row also pins which check speaks first when a text could be
        // refused for more than one reason.
        QTest::addColumn<QString>("why");
        QTest::newRow("empty") << "" << "the number of players is not 2, 3 or 4";
        QTest::newRow("one player") << "1 - easy:" << "the number of players is not 2, 3 or 4";
        QTest::newRow("twelve players") << "12 - easy:" << "the number of players is not 2, 3 or 4";
        QTest::newRow("cut after the players") << "2" << "no computer's seats";
        QTest::newRow("no seats") << "2  easy:" << "no computer's seats";
        QTest::newRow("seats out of order") << "2 RB easy:" << "the computer's seats are not a player's letters, in order, each once";
        QTest::newRow("a seat twice") << "2 BB easy:" << "the computer's seats are not a player's letters, in order, each once";
        QTest::newRow("a seat of no player") << "2 X easy:" << "the computer's seats are not a player's letters, in order, each once";
        QTest::newRow("cut after the seats") << "2 R" << "no strength";
        QTest::newRow("another strength") << "2 R master:" << "the strength is not one of the notation's words, followed by a colon";
        QTest::newRow("no colon") << "2 R hard B111" << "the strength is not one of the notation's words, followed by a colon";
        QTest::newRow("a capital") << "2 R Hard:" << "the strength is not one of the notation's words, followed by a colon";
        QTest::newRow("no blank before a move") << "2 R hard:B111" << "the moves are not split by single blanks";
        QTest::newRow("two blanks") << "2 R hard: B111  R112" << "a move is not a letter and three digits";
        // A blank announces a move, so one at the end leaves an empty move, which is refused for
        // its shape.
        QTest::newRow("a blank at the end") << "2 R hard: B111 " << "a move is not a letter and three digits";
        QTest::newRow("cut inside a move") << "2 R hard: B111 R11" << "a move is not a letter and three digits";
        QTest::newRow("Red first") << "2 R hard: R111" << "a move is not made by the player whose turn it is";
        // With two players the third move is Blue's again, so G fails on the turn and not as an
        // unknown letter.
        QTest::newRow("Green in a game of two") << "2 R hard: B111 R112 G113" << "a move is not made by the player whose turn it is";
        // Letter and three digits are in order here, so the shape passes and only the range from 1
        // to 4 refuses it.
        QTest::newRow("a level 5") << "2 R hard: B511" << "a cell is not a level, a row and a column from 1 to 4";
        QTest::newRow("a row 0") << "2 R hard: B101" << "a cell is not a level, a row and a column from 1 to 4";
        QTest::newRow("a cell twice") << "2 R hard: B111 R111" << "a cell is claimed twice";
        // Moves after the bar count as claims too, since redoing them would put them on the same
        // board.
        QTest::newRow("a cell twice, once taken back") << "2 R hard: B111 | R111" << "a cell is claimed twice";
        QTest::newRow("a bar and nothing after it") << "2 R hard: B111 |" << "nothing to redo after the bar";
        QTest::newRow("two bars") << "2 R hard: B111 | R112 | B113" << "a move is not a letter and three digits";
        QTest::newRow("a mark of its own") << "2 R hard: B111+" << "a move is not a letter and three digits";
        QTest::newRow("another version's header") << "korvelle 2\n2 R hard:" << "the number of players is not 2, 3 or 4";
        QTest::newRow("a line break at the end") << "2 R hard:\n" << "the moves are not split by single blanks";
    }
    void readsNothingElse()
    {
        QFETCH(QString, text);
        QFETCH(QString, why);
        std::string reason;
        // The reason is an optional second argument, left out by the calls that need only the
        // record.
        QVERIFY(!rules::readRecord(text.toStdString(), &reason));
        QCOMPARE(QString::fromStdString(reason), why);
    }

    // A text written while the computer had three strengths reads with its words of then: its
    // hard, the strongest then, is Expert; the words that came later are no words of its.
    void threeStrengthsOfBefore_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<int>("strength"); // -1: refused
        QTest::newRow("easy") << "2 R easy: B111" << int(rules::Strength::easy);
        QTest::newRow("medium") << "2 R medium: B111" << int(rules::Strength::medium);
        // The one word whose meaning differs between the two readers: readRecord takes the same
        // "hard" as strength 3, one below expert.
        QTest::newRow("hard") << "2 R hard: B111" << int(rules::Strength::expert);
        QTest::newRow("beginner, of later") << "2 R beginner: B111" << -1;
        QTest::newRow("expert, of later") << "2 R expert: B111" << -1;
    }
    void threeStrengthsOfBefore()
    {
        QFETCH(QString, text);
        QFETCH(int, strength);
        const std::optional<rules::Record> record = rules::readThreeStrengthRecord(text.toStdString());
        // The sign of the expected strength says whether a record is due; a refused text has no
        // fields to compare.
        QCOMPARE(record.has_value(), strength >= 0);
        if (record) {
            QCOMPARE(int(record->strength), strength);
            QCOMPARE(record->played, 1);
        }
    }

    // A whole board's record reads; a 65th move has no cell left.
    void sixtyFourMovesAndNoMore()
    {
        std::string text = "4 - easy:";
        // Claims the cells in order, the players in turn. Move 37 is R, level 1 + 37 / 16 = 3, row
        // 1 + 9 % 4 = 2, column 1 + 37 % 4 = 2: "R322". The string comes first in the sum so that
        // the characters are appended and not added as numbers.
        for (int move = 0; move < 64; ++move)
            text += std::string(" ") + "BRGY"[move % 4] + char('1' + move / 16) + char('1' + move / 4 % 4) + char('1' + move % 4);
        const std::optional<rules::Record> full = rules::readRecord(text);
        QVERIFY(full);
        QCOMPARE(full->played, 64);
        // 64 moves among four players come round to Blue.
        QCOMPARE(full->turn(), 0);
        std::string why;
        // B111 is also a cell already claimed, so the reason shows that the number of moves is
        // checked before the claim.
        QVERIFY(!rules::readRecord(text + " B111", &why));
        QCOMPARE(why, std::string("more moves than cells"));
    }

    // The position the engine is asked about, and the board, are the moves on the board alone.
    void positionAndBoardAreTheMovesPlayed()
    {
        // Four moves are played among three players, so the turn is 4 % 3 = 1, Red's; the fifth,
        // after the bar, must reach neither the position nor the owners.
        const rules::Record record = read("3 G medium: B111 R444* G234 B112 | R113*");
        const computer::Position position = positionOf(record);
        QCOMPARE(position.players, 3);
        QCOMPARE(position.turn, 1);
        // Each slot is a mask with one bit a cell. The shifted 1 has to be 64 bits wide, as cells
        // run up to 63.
        QCOMPARE(position.cells[0], (std::uint64_t{1} << cell(1, 1, 1)) | (std::uint64_t{1} << cell(1, 1, 2)));
        QCOMPARE(position.cells[1], std::uint64_t{1} << cell(4, 4, 4));
        QCOMPARE(position.cells[2], std::uint64_t{1} << cell(2, 3, 4));
        QCOMPARE(position.cells[3], std::uint64_t{0});
        const std::array<int, 64> owners = record.owners();
        QCOMPARE(owners[cell(1, 1, 1)], 0);
        QCOMPARE(owners[cell(4, 4, 4)], 1);
        QCOMPARE(owners[cell(2, 3, 4)], 2);
        QCOMPARE(owners[cell(1, 1, 3)], -1); // taken back
        // 64 cells less the four played.
        QCOMPARE(int(std::count(owners.begin(), owners.end(), -1)), 60);
    }

    // How far Undo takes the game back, and how far Redo then brings it on.
    void undoAndRedo_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<int>("undoneTo");
        // Counted from the record as the text gives it, not from where Undo would leave it: with
        // nothing after the bar it is the number played.
        QTest::addColumn<int>("redoneTo");
        QTest::newRow("people: one move") << "2 - easy: B111 R112 B113" << 2 << 3;
        // Undo goes back to before the last move a person made, taking the computer's reply with
        // it: from four moves to two, where Blue is to move again.
        QTest::newRow("after the computer's reply") << "2 R easy: B111 R112* B113 R114*" << 2 << 4;
        QTest::newRow("before the reply") << "2 R easy: B111 R112* B113" << 2 << 3;
        QTest::newRow("two replies") << "3 RG easy: B111 R112* G113*" << 0 << 3;
        // With no person's move to go back to and a person still in the game, Undo leaves the
        // count as it is.
        QTest::newRow("no person's move") << "2 B easy: B111*" << 1 << 1;
        QTest::newRow("nothing on the board") << "2 - easy:" << 0 << 0;
        // With no person in any seat, Undo and Redo go one move at a time.
        QTest::newRow("every seat the computer's") << "2 BR easy: B111* R112*" << 1 << 2;
        // Redo brings back B113 and the reply R114*, and stops before B121, the next move of a
        // person.
        QTest::newRow("a person's move to redo, with the reply") << "2 R easy: B111 R112* | B113 R114* B121" << 0 << 4;
        QTest::newRow("every seat the computer's, one to redo") << "2 BR easy: B111* | R112* B113*" << 0 << 2;
        // The seats decide here: both are the computer's now, so Redo takes one move, though
        // neither move is marked as the computer's.
        QTest::newRow("a seat given to the computer since") << "2 BR easy: | B111 R112" << 0 << 1;
        // The mark on the move decides here: R112* follows B111 as a reply, though no seat is the
        // computer's any longer.
        QTest::newRow("replies of a seat a person's since") << "2 - easy: | B111 R112* B113" << 0 << 2;
    }
    void undoAndRedo()
    {
        QFETCH(QString, text);
        QFETCH(int, undoneTo);
        QFETCH(int, redoneTo);
        const rules::Record record = read(text);
        QCOMPARE(record.undoneTo(), undoneTo);
        QCOMPARE(record.redoneTo(), redoneTo);
    }

    // A new move forgets what could be redone; what is played stays.
    void aNewMoveForgetsTheRedo()
    {
        rules::Record record = read("2 R easy: B111 | R112* B113");
        // Played at a count of one, so the move is Red's and both moves after the bar go. False
        // marks it as a person's, hence no asterisk in the text.
        record.play(cell(4, 4, 4), false);
        QCOMPARE(QString::fromStdString(rules::write(record)), QString("2 R easy: B111 R444"));
        QCOMPARE(record.turn(), 0);
    }
};

// The record and the position need no window, so the tests run on a QCoreApplication, without a
// display.
QTEST_GUILESS_MAIN(RecordTest)
#include "record_test.moc"
