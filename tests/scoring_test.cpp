// The 76 lines and their count, against the oracle's every straight line of four.
#include "support.h"
#include "tests/oracles.h"

#include "rules/lines.h"
#include "rules/scoring.h"

#include <QRandomGenerator>

#include <algorithm>
#include <array>
#include <set>
#include <vector>

namespace {

using Cells = std::array<int, 4>;

// Every straight line of four, each as the set of its cells.
std::set<std::set<int>> everyStraightLine()
{
    // Sets forget the order of the cells and of the lines, so two tables that list the same lines
    // differently still compare equal.
    std::set<std::set<int>> found;
    for (const std::array<int, 4>& line : oracle::straightLines())
        found.insert(std::set<int>(line.begin(), line.end()));
    return found;
}

// Lines of one letter on a text board, per player: the oracle for countLines.
QList<int> naiveCount(const std::string& board)
{
    // Starts at four zeros, one per player's slot. The board must be 64 characters indexed by cell
    // number, with no separators. A line counts when its lowest cell is taken and the other cells
    // hold the same letter.
    QList<int> score(4);
    for (const std::set<int>& line : everyStraightLine()) {
        const char owner = board[*line.begin()];
        if (owner != '.' && std::all_of(line.begin(), line.end(), [&](int c) { return board[c] == owner; }))
            ++score[support::slotOf(owner)];
    }
    return score;
}

// A board of up to the first `players` letters, each cell free one time in `freeOneIn`: few
// letters a board, so that completed lines are common.
std::string randomBoard(QRandomGenerator& random, int players, int freeOneIn)
{
    // bounded(n) gives 0 to n - 1, so a board draws on 1 to `players` letters, always from the
    // front of "BRGY"; `players` must not exceed 4. With freeOneIn at 8, a cell stays free when
    // the draw is 0, one time in eight.
    const int letters = 1 + random.bounded(players);
    std::string board(64, '.');
    for (char& cell : board)
        if (random.bounded(freeOneIn) != 0)
            cell = "BRGY"[random.bounded(letters)];
    return board;
}

// Copied into a QList so that it compares directly with the expected lists, in slot order: Blue,
// Red, Green, Yellow.
QList<int> scores(const Form1& form) { return QList<int>(form.values().score.begin(), form.values().score.end()); }

QStringList captions(const Form1& form)
{
    QStringList out;
    for (int slot = 0; slot < 4; ++slot)
        out << QString::fromStdString(form.PlayerScore(slot).Caption());
    return out;
}

} // namespace

class ScoringTest : public QObject {
    Q_OBJECT
private slots:
    void theLinesAreEveryStraightLineOnce()
    {
        // A repeated line would merge with its twin and leave the set short of 76. The size alone
        // would accept 76 wrong lines, so the contents are compared as well.
        std::set<std::set<int>> ours;
        for (const rules::Line& line : rules::lines)
            ours.insert(std::set<int>(line.begin(), line.end()));
        QCOMPARE(int(ours.size()), 76); // no line twice
        QVERIFY(ours == everyStraightLine());
    }

    void cornerAndInnerCellsLieOnSevenLinesTheRestOnFour()
    {
        // The two kinds of cell balance: 8 corners and 8 inner cells on 7 lines and 48 others on 4
        // make 304, which is 76 lines of 4 cells.
        std::array<int, 64> through{};
        for (const rules::Line& line : rules::lines)
            for (int cell : line)
                ++through[cell];
        for (int cell = 0; cell < 64; ++cell) {
            const auto edge = [](int v) { return v == 0 || v == 3; };
            // A cell's number is 16 * level + 4 * row + column. Cell 48 is (3, 0, 0), a corner; 21
            // is (1, 1, 1), an inner cell; 1 is (0, 0, 1), neither, so it lies on 4 lines.
            const int l = cell / 16, r = cell / 4 % 4, c = cell % 4;
            const bool corner = edge(l) && edge(r) && edge(c);
            const bool inner = !edge(l) && !edge(r) && !edge(c);
            QCOMPARE(through[cell], corner || inner ? 7 : 4);
        }
    }

    void linesAreTestedInTheFamilyOrder()
    {
        // Arrays compare in order, so these pin the direction of each line as well as its place in
        // the table. The parentheses keep the commas within the braces from splitting the macro's
        // arguments.
        QCOMPARE(rules::lines[0], (Cells{0, 1, 2, 3}));
        QCOMPARE(rules::lines[1], (Cells{0, 4, 8, 12}));
        QCOMPARE(rules::lines[2], (Cells{0, 16, 32, 48}));
        // These three diagonals form a triangle, each starting at the corner where the one before
        // ended: 3 to 12, 12 to 48, 48 to 3.
        QCOMPARE(rules::lines[12], (Cells{3, 6, 9, 12}));
        QCOMPARE(rules::lines[13], (Cells{12, 24, 36, 48}));
        QCOMPARE(rules::lines[14], (Cells{48, 33, 18, 3}));
        QCOMPARE(rules::lines[72], (Cells{15, 26, 37, 48}));
        QCOMPARE(rules::lines[75], (Cells{0, 21, 42, 63}));
    }

    void boards_data()
    {
        QTest::addColumn<QString>("board");
        QTest::addColumn<QList<int>>("score");
        QTest::addColumn<QStringList>("captions");
        const QStringList zeros{"Blue: 0", "Red: 0", "Green: 0", "Yellow: 0"};
        QTest::newRow("empty") << "....|....|....|....  ....|....|....|....  ....|....|....|....  ....|....|....|...."
                               << QList<int>{0, 0, 0, 0} << zeros;
        QTest::newRow("three and a free cell") << "RRR.|....|....|....  ....|....|....|....  ....|....|....|....  ....|....|....|...."
                                               << QList<int>{0, 0, 0, 0} << zeros;
        QTest::newRow("two colours") << "BBRB|....|....|....  ....|....|....|....  ....|....|....|....  ....|....|....|...."
                                     << QList<int>{0, 0, 0, 0} << zeros;
        // The pillar stands at row 1, column 1 of each level: cells 5, 21, 37 and 53, 16 apart.
        QTest::newRow("one red pillar") << "....|.R..|....|....  ....|.R..|....|....  ....|.R..|....|....  ....|.R..|....|...."
                                        << QList<int>{0, 1, 0, 0}
                                        << QStringList{"Blue: 0", "Red: 1", "Green: 0", "Yellow: 0"};
        // Cell 0 completes its row, column, pillar and four diagonals at once.
        QTest::newRow("seven through a corner") << "GGGG|GG..|G.G.|G..G  GG..|GG..|....|....  G.G.|....|G.G.|....  G..G|....|....|G..G"
                                                << QList<int>{0, 0, 7, 0}
                                                << QStringList{"Blue: 0", "Red: 0", "Green: 7", "Yellow: 0"};
        // The full level gives 4 rows, 4 columns and 2 diagonals, and the two full rows of the
        // next level bring the count to 12.
        QTest::newRow("twelve: one blank, no padding") << "BBBB|BBBB|BBBB|BBBB  BBBB|BBBB|....|....  ....|....|....|....  ....|....|....|...."
                                                       << QList<int>{12, 0, 0, 0}
                                                       << QStringList{"Blue: 12", "Red: 0", "Green: 0", "Yellow: 0"};
        QTest::newRow("lines of every player") << "BBBB|RRRR|GGGG|YYYY  ....|....|....|....  ....|....|....|....  ....|....|....|...."
                                               << QList<int>{1, 1, 1, 1}
                                               << QStringList{"Blue: 1", "Red: 1", "Green: 1", "Yellow: 1"};
    }
    void boards()
    {
        QFETCH(QString, board);
        QFETCH(QList<int>, score);
        QFETCH(QStringList, captions);
        support::Answers answers;
        Form1 form;
        support::startGame(form, 4);
        support::setBoard(form, board.toStdString());
        // naiveCount indexes by cell number, so it gets the text passed through support::cells,
        // not the row's own text with its bars and spaces.
        QCOMPARE(naiveCount(support::cells(board.toStdString())), score); // the row itself is right
        form.combos();
        QCOMPARE(scores(form), score);
        // The fetched variable hides the function of the same name, hence the leading `::`.
        QCOMPARE(::captions(form), captions);
        form.combos(); // counting again changes nothing
        QCOMPARE(scores(form), score);
        QCOMPARE(::captions(form), captions);
        QCOMPARE(answers.asked, 0);
    }

    // A line in a colour that is no player's counts for nobody.
    void aColourOfNoPlayerCountsForNobody()
    {
        Form1 form;
        support::startGame(form, 2);
        // Cells 0 to 3 are a whole row, visible and of one colour, so nothing but the colour keeps
        // it from counting.
        for (int cell : {0, 1, 2, 3}) {
            form.Ball(cell).Visible(true);
            form.Ball(cell).BackColor(tk::RGB(128, 255, 255));
        }
        form.combos();
        QCOMPARE(scores(form), (QList<int>{0, 0, 0, 0}));
        QCOMPARE(rules::linesCompletedAt(form.Ball, 0), 0);
    }

    // The hidden labels of players not in play are written too, and always read 0.
    void hiddenLabelsAreWrittenAndReadZero()
    {
        support::Answers answers;
        Form1 form;
        support::startGame(form, 2);
        // Without a wrong caption put there first, the check below could pass on text left from
        // the start of the game.
        form.PlayerScore(3).Caption("stale");
        form.combos();
        QCOMPARE(form.PlayerScore(3).Caption(), std::string("Yellow: 0"));
        QVERIFY(!form.PlayerScore(3).Visible());
    }

    void seededRandomBoardsAgreeWithTheOracle()
    {
        support::Answers answers;
        Form1 form;
        support::startGame(form, 4);
        // The fixed seed repeats the same boards on each run, so a failing round can be
        // reproduced. Adding or reordering draws changes the boards that follow.
        QRandomGenerator random(20261215);
        for (int round = 0; round < 2000; ++round) {
            const std::string board = randomBoard(random, 4, 8);
            support::setBoard(form, board);
            // One form serves all 2000 rounds, so scores carried over from the board before would
            // show as a mismatch.
            form.combos();
            const QList<int> expected = naiveCount(board);
            QCOMPARE(scores(form), expected);
            QCOMPARE(QString::fromStdString(form.PlayerScore(1).Caption()), "Red: " + QString::number(expected[1]));
        }
    }

    // The lines a cell's owner has completed through it, as a claim there reports them.
    void linesCompletedAtACellAgreeWithTheOracle()
    {
        Form1 form;
        support::startGame(form, 4);
        QRandomGenerator random(20270104);
        // Built once, as it is gone through for 64 cells in each of 300 rounds.
        const std::set<std::set<int>> straight = everyStraightLine();
        for (int round = 0; round < 300; ++round) {
            const std::string board = randomBoard(random, 2, 6);
            support::setBoard(form, board);
            for (int cell = 0; cell < 64; ++cell) {
                // Each line adds 1 or 0, and a free cell expects 0. A lone completed row is
                // expected at each of its four cells, though the score counts it once.
                int expected = 0;
                for (const std::set<int>& line : straight)
                    expected += board[cell] != '.' && line.count(cell) &&
                                std::all_of(line.begin(), line.end(), [&](int c) { return board[c] == board[cell]; });
                QCOMPARE(rules::linesCompletedAt(form.Ball, cell), expected);
            }
        }
    }
};

QTEST_MAIN(ScoringTest)
#include "scoring_test.moc"
