// The board as built by loadballs and loadlines: places, visibility, stacking and pixels.
#include "support.h"

#include "toolkit/access.h"
#include "toolkit/form_window.h"

#include <cmath>
#include <set>

namespace {

// Whole-pixel end points of a grid line or edge, in the order the line holds them. That order is
// part of what the tests compare: a Vert line runs from the front (y 90) to the back (y 10).
struct Ends {
    int x1, y1, x2, y2;
};

Ends ends(const tk::Line& line)
{
    return {int(line.X1()), int(line.Y1()), int(line.X2()), int(line.Y2())};
}

// Cells whose ball meets pixel column 110, where Depth(1) runs from y 90 to 390. They are cells 1,
// 6, 11 and 15 of a plane, moved on by 16, 32 and 48. The top plane's four are left out because
// its balls end at y 88, above the edge's start.
const std::set<int> crossedByFrontRightEdge{17, 22, 27, 31, 33, 38, 43, 47, 49, 54, 59, 63};

// Half of the 25-pixel box, so ball 0 at (62, 4) has its centre at (74.5, 16.5).
QPointF ballcentre(const tk::Shape& ball) { return {ball.Left() + 12.5, ball.Top() + 12.5}; }

bool within(QPointF centre, int x, int y, double radius)
{
    // Measures from the middle of the pixel, hence the added 0.5. The comparison is strict, so a
    // pixel exactly at the radius is outside.
    return std::hypot(x + 0.5 - centre.x(), y + 0.5 - centre.y()) < radius;
}

} // namespace

// Each test builds its own form and starts a game on it, so no state passes from one test to the
// next.
class LayoutTest : public QObject {
    Q_OBJECT
private slots:
    void ballBoxes_data()
    {
        QTest::addColumn<int>("cell");
        QTest::addColumn<QRect>("box");
        // QRect built from two points includes both corners, so 62 to 86 is 25 pixels wide.
        QTest::newRow("cell 0") << 0 << QRect(QPoint(62, 4), QPoint(86, 28));
        QTest::newRow("cell 3") << 3 << QRect(QPoint(137, 4), QPoint(161, 28));
        QTest::newRow("cell 12") << 12 << QRect(QPoint(17, 64), QPoint(41, 88));
        QTest::newRow("cell 15") << 15 << QRect(QPoint(92, 64), QPoint(116, 88));
        QTest::newRow("cell 48") << 48 << QRect(QPoint(62, 304), QPoint(86, 328));
        QTest::newRow("cell 63") << 63 << QRect(QPoint(92, 364), QPoint(116, 388));
    }
    void ballBoxes()
    {
        QFETCH(int, cell);
        QFETCH(QRect, box);
        Form1 form;
        support::startGame(form, 2);
        const tk::Shape& ball = form.Ball(cell);
        QCOMPARE(QRectF(ball.Left(), ball.Top(), ball.Width(), ball.Height()), QRectF(box));
    }

    void everyElementPlacedAndShownOrHidden()
    {
        Form1 form;
        support::startGame(form, 4);
        QCOMPARE(form.Ball.Count(), 64);
        for (int L = 0; L < 4; ++L)
            for (int r = 0; r < 4; ++r)
                for (int c = 0; c < 4; ++c) {
                    // The column counts fastest, then the row, then the level. Each row nearer the
                    // front moves 15 left and 20 down, each level 100 down: cell 63 lands at 62 +
                    // 75 - 45 = 92 and 4 + 60 + 300 = 364.
                    const tk::Shape& ball = form.Ball(16 * L + 4 * r + c);
                    QCOMPARE(ball.Left(), float(62 + 25 * c - 15 * r));
                    QCOMPARE(ball.Top(), float(4 + 20 * r + 100 * L));
                    QVERIFY(!ball.Visible());
                }
        QCOMPARE(form.Vert.Count(), 20);
        QCOMPARE(form.Horiz.Count(), 20);
        const int vertX1[] = {10, 35, 60, 85, 110};
        const int horizX1[] = {70, 55, 40, 25, 10};
        const int horizY[] = {10, 30, 50, 70, 90};
        for (int L = 0; L < 4; ++L)
            for (int k = 0; k < 5; ++k) {
                // Five lines each way bound the four columns and rows of a plane, so plane L owns
                // indices 5L to 5L + 4 in both arrays.
                const Ends v = ends(form.Vert(k + 5 * L));
                QCOMPARE(v.x1, vertX1[k]);
                QCOMPARE(v.x2, vertX1[k] + 60);
                QCOMPARE(v.y1, 90 + 100 * L);
                QCOMPARE(v.y2, 10 + 100 * L);
                const Ends h = ends(form.Horiz(k + 5 * L));
                QCOMPARE(h.x1, horizX1[k]);
                QCOMPARE(h.x2, horizX1[k] + 100);
                QCOMPARE(h.y1, horizY[k] + 100 * L);
                QCOMPARE(h.y2, h.y1);
                QVERIFY(form.Vert(k + 5 * L).Visible() && form.Horiz(k + 5 * L).Visible());
            }
        QCOMPARE(form.Depth.Count(), 4);
        const Ends depth[] = {{10, 90, 10, 390}, {110, 90, 110, 390}, {70, 10, 70, 310}, {170, 10, 170, 310}};
        for (int i = 0; i < 4; ++i) {
            const Ends e = ends(form.Depth(i));
            // The rectangles only carry four numbers each, so that one comparison covers both end
            // points.
            QCOMPARE(QRect(QPoint(e.x1, e.y1), QPoint(e.x2, e.y2)),
                     QRect(QPoint(depth[i].x1, depth[i].y1), QPoint(depth[i].x2, depth[i].y2)));
            QVERIFY(form.Depth(i).Visible());
        }
    }

    // Back to front: the back edges (entered at the back when made), the grid lines (the last
    // sent back lowest), the balls in the order made, the two front edges, the lines' strokes,
    // the last move's mark, and the keyboard's cursor over everything.
    void stackingOrder()
    {
        Form1 form;
        support::startGame(form, 2);
        std::vector<const tk::Drawn*> expected{&form.Depth(3), &form.Depth(2)};
        // Runs from the lowest line upward: index 19 first, then 14, 9 and 4, then 18, with each
        // Horiz just under the Vert of the same index.
        for (int k = 4; k >= 0; --k)
            for (int L = 3; L >= 0; --L)
                expected.insert(expected.end(), {&form.Horiz(k + 5 * L), &form.Vert(k + 5 * L)});
        // Level varies fastest here, unlike in the cell numbers: 0, 16, 32, 48, 4 and so on. This
        // order decides which of two overlapping balls is on top.
        for (int c = 0; c < 4; ++c)
            for (int r = 0; r < 4; ++r)
                for (int L = 0; L < 4; ++L)
                    expected.push_back(&form.Ball(16 * L + 4 * r + c));
        expected.insert(expected.end(), {&form.Depth(0), &form.Depth(1)});
        for (int line = 0; line < 76; ++line)
            expected.push_back(&form.Stroke(line));
        // The two pairs are stacked in opposite ways: the last move's halo lies under its mark,
        // the cursor's halo over its ring.
        expected.insert(expected.end(), {&form.LastMoveHalo(), &form.LastMove(), &form.Cursor(), &form.CursorHalo()});
        const auto& stack = tk::detail::Access::window(form)->stack();
        // Compares addresses over the whole stack, so an element added to the form must also be
        // entered here at its proper depth.
        QCOMPARE(std::vector<const tk::Drawn*>(stack.begin(), stack.end()), expected);
    }

    // All 64 balls shown, neighbours in different colours: each shows its own fill, the
    // later of two overlapping balls lies on top, and only the front-right edge is drawn
    // across any ball.
    void renderedBoard()
    {
        Form1 form;
        support::startGame(form, 4);
        for (int cell = 0; cell < 64; ++cell) {
            form.Ball(cell).Visible(true);
            // Steps of 1 along a row, 2 along a column and 3 along the diagonal stay different
            // modulo 4, so touching or overlapping balls never share a colour.
            form.Ball(cell).BackColor(oracle::players[(board::colOf(cell) + 2 * board::rowOf(cell)) % 4].color);
        }
        const QImage image = support::grab(form);
        const auto& stack = tk::detail::Access::window(form)->stack();
        // The stack runs from back to front, so a later position is nearer the viewer. A ball is
        // not above itself, which keeps it out of the overlap check below.
        const auto above = [&](const tk::Drawn* a, const tk::Drawn* b) {
            return std::find(stack.begin(), stack.end(), a) > std::find(stack.begin(), stack.end(), b);
        };
        for (int cell = 0; cell < 64; ++cell) {
            const tk::Shape& ball = form.Ball(cell);
            const QPointF centre = ballcentre(ball);
            for (int y = int(ball.Top()); y < ball.Top() + 25; ++y)
                for (int x = int(ball.Left()); x < ball.Left() + 25; ++x) {
                    if (!within(centre, x, y, 11))
                        continue; // the outline and its antialiased edge
                    tk::Color expected = ball.BackColor();
                    // Diagonal neighbours such as 0 and 5 have centres about 22.4 apart, so the
                    // upper ball's rim reaches into the lower one's fill. Pixels between 11 and
                    // 13.5 from the upper centre may be blended, and -1 marks them as not to be
                    // compared.
                    for (int other = 0; other < 64; ++other)
                        if (above(&form.Ball(other), &ball) && within(ballcentre(form.Ball(other)), x, y, 13.5))
                            expected = within(ballcentre(form.Ball(other)), x, y, 11) ? form.Ball(other).BackColor() : -1;
                    // Comes after the overlap check because the edge is stacked over all the balls
                    // and so replaces whatever they gave, including -1.
                    if (x == 110 && crossedByFrontRightEdge.count(cell))
                        expected = tk::RGB(128, 128, 128);
                    if (expected == -1)
                        continue;
                    if (support::pixel(image, x, y) != expected)
                        QFAIL(qPrintable(QStringLiteral("ball %1 at (%2, %3): %4, expected %5")
                                             .arg(cell).arg(x).arg(y)
                                             .arg(support::colorName(support::pixel(image, x, y)))
                                             .arg(support::colorName(expected))));
                }
        }
        // The front-right edge really crosses each of those balls; and on the rim of ball 0,
        // where ball 5 reaches over it, ball 5's fill shows, not ball 0's outline.
        for (int cell : crossedByFrontRightEdge)
            QCOMPARE(support::pixel(image, 110, int(ballcentre(form.Ball(cell)).y()) + 5), tk::RGB(128, 128, 128));
        // The middle of this pixel is about 12.1 from ball 0's centre, on its rim, but about 10.3
        // from ball 5's centre, inside its fill.
        QCOMPARE(support::pixel(image, 79, 27), form.Ball(5).BackColor());
        // Without different colours the comparison above could not tell which ball is on top; the
        // formula gives index 0 for ball 0 and 3 for ball 5.
        QVERIFY(form.Ball(5).BackColor() != form.Ball(0).BackColor());
    }
};

QTEST_MAIN(LayoutTest)
#include "layout_test.moc"
