// The hit test against the oracle's cells, pixel by pixel and a hair from every edge, and the
// layout's fixed points.
#include "board/geometry.h"
#include "tests/oracles.h"

#include <QTest>

#include <cmath>
#include <limits>
#include <optional>
#include <random>

// Checks the board's coordinate maths in both directions: from a point to a cell number through
// findcell, and from a cell, level, row or column back to ball boxes, cell middles and grid lines.
// An independent oracle supplies the expected cell for the exhaustive pixel scan and the seeded
// near-edge points, while the table of fixed points carries answers written out by hand. The last
// three tests tie the drawing layout to the hit test, so moving one without the other fails. The
// slots share no state and can run in any order.
Q_DECLARE_METATYPE(std::optional<int>)

class BoardTest : public QObject {
    Q_OBJECT
private slots:
    // The scan runs well past the planes, which span x 10 to 170 and y 10 to 390, so points off
    // the board are compared too.
    void everyPixelAgreesWithTheOracle()
    {
        int cellsHit[64] = {};
        for (int y = -50; y < 460; ++y)
            for (int x = -50; x < 450; ++x) {
                int holding = 0;
                for (int cell = 0; cell < 64; ++cell)
                    holding += oracle::inCell(cell, float(x), float(y));
                // Checked before the comparison, because a pixel held by two cells would have no
                // single expected answer.
                QVERIFY2(holding <= 1, "the oracle's cells overlap");
                const std::optional<int> expected = oracle::cellAt(float(x), float(y));
                const std::optional<int> got = board::findcell(float(x), float(y));
                if (got != expected)
                    QFAIL(qPrintable(QStringLiteral("(%1, %2): findcell %3, oracle %4")
                                         .arg(x).arg(y)
                                         .arg(got ? QString::number(*got) : "none")
                                         .arg(expected ? QString::number(*expected) : "none")));
                if (got)
                    ++cellsHit[*got];
            }
        // Each parallelogram 25 wide and 20 tall covers exactly 500 whole pixels.
        for (int cell = 0; cell < 64; ++cell)
            QCOMPARE(cellsHit[cell], 500);
    }

    // Points a few units in the last place from a slanted or a horizontal edge, seeded: the
    // hit test must put each on the side it lies on, not where float rounding would.
    void pointsAHairFromAnEdge()
    {
        // The fixed seed repeats the same points on each run with the same standard library, so a
        // failure can be reproduced.
        std::mt19937 random(20261215);
        const auto nudge = [&](float v) {
            // Gives -4 to 4 steps; zero leaves the value as it was rounded. Each step moves to the
            // adjacent float, about 0.0000076 away for values between 64 and 128.
            const int steps = int(random() % 9) - 4;
            for (int i = 0; i < std::abs(steps); ++i)
                v = std::nextafter(v, steps > 0 ? 1e9f : -1e9f);
            return v;
        };
        for (int n = 0; n < 200000; ++n) {
            // Five lines bound four columns or rows, so k 0 and 4 are the plane's outer edges,
            // where one side is no cell.
            const int level = random() % 4, k = random() % 5;
            float x, y;
            if (random() % 2) { // beside grid line k of the columns: 4x + 3y = 310 + 300·level + 100·k
                y = nudge(100.f * level + 10 + std::uniform_real_distribution<float>(0, 80)(random));
                // Solves the line for x from the y already nudged, in double, so that only the
                // final conversion rounds to float. For level 1, k 2 and y 130, x is (310 + 300 +
                // 200 - 390) / 4 = 105.
                x = nudge(float((310 + 300 * level + 100 * k - 3.0 * y) / 4));
            } else { // beside grid line k of the rows
                y = nudge(100.f * level + 10 + 20 * k);
                x = std::uniform_real_distribution<float>(10, 180)(random);
            }
            const std::optional<int> expected = oracle::cellAt(x, y);
            // Nine significant digits identify a float exactly, so the printed point can be
            // replayed; -1 stands for no cell.
            if (board::findcell(x, y) != expected)
                QFAIL(qPrintable(QStringLiteral("(%1, %2): findcell %3, oracle %4")
                                     .arg(x, 0, 'g', 9).arg(y, 0, 'g', 9)
                                     .arg(board::findcell(x, y).value_or(-1)).arg(expected.value_or(-1))));
        }
    }

    void fixedPositions_data()
    {
        QTest::addColumn<float>("x");
        QTest::addColumn<float>("y");
        QTest::addColumn<std::optional<int>>("cell");
        const std::optional<int> none;
        QTest::newRow("inside cell 0") << 75.f << 20.f << std::optional(0);
        QTest::newRow("back-left corner belongs") << 70.f << 10.f << std::optional(0);
        QTest::newRow("left of the left side") << 69.f << 10.f << none;
        // 4·95 + 3·10 = 410 is 100 past the left side's 310, exactly one column: a cell owns its
        // left and back edges, not its right and front ones.
        QTest::newRow("slanted boundary goes right") << 95.f << 10.f << std::optional(1);
        QTest::newRow("last column") << 169.f << 10.f << std::optional(3);
        QTest::newRow("the plane's right side") << 170.f << 10.f << none;
        QTest::newRow("last row of cell 0") << 75.f << 29.f << std::optional(0);
        QTest::newRow("horizontal boundary goes front") << 75.f << 30.f << std::optional(4);
        QTest::newRow("front-left corner of cell 0") << 55.f << 30.f << std::optional(4);
        QTest::newRow("front-right corner of cell 0") << 80.f << 30.f << std::optional(5);
        QTest::newRow("ball above the back edge") << 75.f << 9.f << none;
        QTest::newRow("ball of cell 4 over cell 0") << 60.f << 26.f << std::optional(0);
        QTest::newRow("front-left corner of level 0") << 10.f << 90.f << none;
        QTest::newRow("between levels 0 and 1") << 60.f << 95.f << none;
        QTest::newRow("top band of level 1") << 60.f << 100.f << none;
        QTest::newRow("back-left corner of level 1") << 70.f << 110.f << std::optional(16);
        // Level 3 starts at y 310, so y 380 is row 3; 4·100 + 3·380 - 1210 = 330 gives column 3,
        // and 3·16 + 3·4 + 3 = 63.
        QTest::newRow("cell 63") << 100.f << 380.f << std::optional(63);
        QTest::newRow("window origin") << 0.f << 0.f << none;
        QTest::newRow("window's last pixel") << 383.f << 407.f << none;
        const float inf = std::numeric_limits<float>::infinity();
        const float nan = std::numeric_limits<float>::quiet_NaN();
        const float huge = std::numeric_limits<float>::max();
        // Converting NaN, an infinity or a float beyond int's range to int is undefined in C++, so
        // these rows require a plain "no cell" for them.
        QTest::newRow("x NaN") << nan << 20.f << none;
        QTest::newRow("y NaN") << 75.f << nan << none;
        QTest::newRow("x +inf") << inf << 20.f << none;
        QTest::newRow("x -inf") << -inf << 20.f << none;
        QTest::newRow("y +inf") << 75.f << inf << none;
        QTest::newRow("y -inf") << 75.f << -inf << none;
        QTest::newRow("x huge") << huge << 20.f << none;
        QTest::newRow("x -huge") << -huge << 20.f << none;
        QTest::newRow("y huge") << 75.f << huge << none;
        QTest::newRow("both -huge") << -huge << -huge << none;
        // Level 1, row -1, column 0 would add up to 16 - 4 = 12, a valid number for a cell
        // elsewhere, so range checks on the sum alone would miss it.
        QTest::newRow("row -1 must not carry") << 75.f << 105.f << none;
        // Likewise row 1 with column 4 would come out as cell 8.
        QTest::newRow("col 4 must not carry") << 171.f << 30.f << none;
        QTest::newRow("a hair left of the side") << 69.99f << 10.f << none;
        QTest::newRow("a hair above the back edge") << 75.f << 9.999f << none;
    }
    void fixedPositions()
    {
        QFETCH(float, x);
        QFETCH(float, y);
        QFETCH(std::optional<int>, cell);
        QCOMPARE(board::findcell(x, y), cell);
    }

    // The forward layout and the hit test are one pair: each ball sits over its own cell.
    void everyBallCentreFindsItsOwnCell()
    {
        for (int cell = 0; cell < 64; ++cell) {
            const board::Point box =
                board::ballBox(board::levelOf(cell), board::rowOf(cell), board::colOf(cell));
            // Half of the ball's 25 pixels, so this is the exact centre of its box.
            QCOMPARE(board::findcell(box.x + 12.5f, box.y + 12.5f), std::optional(cell));
            const board::Point middle = board::cellMiddle(cell); // where tests press
            QCOMPARE(board::findcell(float(middle.x), float(middle.y)), std::optional(cell));
        }
    }

    // A row-0 ball reaches 6 pixels above the back edge of its plane, into no cell.
    void topOfARowZeroBallIsNoCell()
    {
        for (int level = 0; level < 4; ++level)
            for (int col = 0; col < 4; ++col) {
                const board::Point box = board::ballBox(level, 0, col);
                for (int y = box.y; y < box.y + 6; ++y)
                    QCOMPARE(board::findcell(box.x + 12.5f, float(y)), std::nullopt);
            }
    }

    // Every grid line's two ends lie on the boundary that the hit test uses.
    void gridLinesAreCellBoundaries()
    {
        for (int level = 0; level < 4; ++level)
            for (int k = 0; k <= 4; ++k) {
                const board::Segment v = board::vertLine(level, k);
                // Multiplied out, the line's equation stays in whole numbers, with no division to
                // round. Level 1, k 2 gives 810, met by (120, 110) and (60, 190).
                for (board::Point end : {v.from, v.to})
                    QCOMPARE(4 * end.x + 3 * end.y, 310 + 300 * level + 100 * k);
                const board::Segment h = board::horizLine(level, k);
                // For level 1, k 2 the line runs at y 150 from x 40, on the slanted left side, to
                // x 140, four columns of 25 further on.
                QCOMPARE(h.from.y, 10 + 20 * k + 100 * level);
                QCOMPARE(h.to.x - h.from.x, 100);
                QCOMPARE(4 * h.from.x + 3 * h.from.y, 310 + 300 * level);
            }
    }
};

// No application object is created: these tests call only geometry functions and need no window or
// event loop.
QTEST_APPLESS_MAIN(BoardTest)
#include "board_test.moc"
