// The toolkit's core on the headless platform: what a move asks the window system to redraw
// and to change, and what it draws, recorded call by call.
#include "board/geometry.h"
#include "tests/headless_driver.h"
#include "tests/oracles.h"
#include "toolkit/control_array.h"
#include "toolkit/controls.h"
#include "toolkit/dialogs.h"
#include "toolkit/headless/headless.h"
#include "window/form1.h"

#include <QTest>

#include <algorithm>
#include <array>
#include <cmath>
#include <random>
#include <vector>

#include <sys/wait.h>
#include <unistd.h>

using driver::pressCell;
using tk::headless::record;

namespace {

// A ball's box, with the pixel of antialiasing margin on every side.
tk::platform::Bounds ballArea(int cell)
{
    const oracle::Corner box = oracle::ballCorner(cell);
    return {box.x - 1, box.y - 1, box.x + 25 + 1, box.y + 25 + 1};
}

bool same(const tk::platform::Bounds& a, const tk::platform::Bounds& b)
{
    return a.left == b.left && a.top == b.top && a.right == b.right && a.bottom == b.bottom;
}

// What the record says was done to one text control.
std::vector<std::string> callsTo(const tk::TextControl& control)
{
    std::vector<std::string> calls;
    for (const tk::headless::TextCall& call : record().texts)
        if (call.control == tk::headless::textNumber(control))
            calls.push_back(call.what);
    return calls;
}

} // namespace

class HeadlessTest : public QObject {
    Q_OBJECT

private slots:
    // A claim redraws the ball's box and nothing else of the board; of the labels, the turn
    // label changes colour and caption, and a score label only when its count changes.
    void aClaimRedrawsOnlyWhatChanged()
    {
        Form1 form;
        form.Show();
        tk::headless::click(form.Players(2));
        tk::headless::runPosted();
        for (int cell : {0, 16, 1, 17, 2}) { // Blue 0, 1, 2; Red 16, 17
            tk::headless::clear();
            pressCell(form, cell);
            QVERIFY(!record().invalidated.empty());
            for (const tk::platform::Bounds& area : record().invalidated)
                QVERIFY(same(area, ballArea(cell)));
            QCOMPARE(callsTo(form.Turn()), (std::vector<std::string>{"color", "caption"}));
            for (int slot = 0; slot < 4; ++slot)
                QVERIFY(callsTo(form.PlayerScore(slot)).empty());
        }
        tk::headless::clear();
        pressCell(form, 18); // Red: 16, 17, 18
        pressCell(form, 3);  // Blue completes the top row: one line
        QVERIFY(std::any_of(record().invalidated.begin(), record().invalidated.end(),
                            [](const auto& area) { return same(area, ballArea(3)); }));
        QCOMPARE(callsTo(form.PlayerScore(0)), std::vector<std::string>{"caption"});
        QVERIFY(callsTo(form.PlayerScore(1)).empty());
    }

    // Painting what a claim invalidated draws that ball in the mover's colour, in device
    // pixels at the device's scale times the window's zoom, and the lines that cross its box.
    void aClaimPaintsItsBall_data()
    {
        QTest::addColumn<double>("scale");
        QTest::addColumn<int>("zoom");
        QTest::newRow("1") << 1.0 << 100;
        QTest::newRow("1.5") << 1.5 << 100;
        QTest::newRow("2") << 2.0 << 100;
        QTest::newRow("1 at 150 %") << 1.0 << 150;
        QTest::newRow("2 at 125 %") << 2.0 << 125;
    }
    void aClaimPaintsItsBall()
    {
        QFETCH(double, scale);
        QFETCH(int, zoom);
        Form1 form;
        form.Show();
        while (form.Zoom() < zoom)
            form.ZoomIn();
        QCOMPARE(form.Zoom(), zoom);
        scale *= zoom / 100.0;
        tk::headless::click(form.Players(3));
        tk::headless::paint(form, scale / (zoom / 100.0));
        tk::headless::clear();
        pressCell(form, 21);
        tk::headless::paint(form, scale / (zoom / 100.0));
        std::vector<tk::headless::PaintCall> balls;
        for (const tk::headless::PaintCall& call : record().painted)
            if (call.kind == tk::headless::PaintCall::ellipse)
                balls.push_back(call);
        QCOMPARE(balls.size(), size_t(1));
        const oracle::Corner box = oracle::ballCorner(21); // level 2, row 2, column 2
        QCOMPARE(balls.front().fill, oracle::players[0].color);
        QCOMPARE(balls.front().box.left, (box.x + 0.5) * scale);
        QCOMPARE(balls.front().box.width, 24 * scale);
    }

    // Each Zoom In takes the next step the screen's work area holds, and none beyond; Zoom Out
    // and Actual Size go back; the zoom outlives an unload, and the next window is made at it.
    void zoomStepsAsFarAsTheScreenHolds_data()
    {
        QTest::addColumn<double>("holds");
        QTest::addColumn<std::vector<int>>("steps"); // after each Zoom In
        QTest::addColumn<int>("out");                // after a Zoom Out from the last
        QTest::newRow("a large screen") << 3.0 << std::vector<int>{125, 150, 200, 250, 300, 300} << 250;
        QTest::newRow("1.6") << 1.6 << std::vector<int>{125, 150, 150} << 125;
        QTest::newRow("2, just") << 2.0 << std::vector<int>{125, 150, 200, 200} << 150;
        QTest::newRow("a small screen") << 1.0 << std::vector<int>{100} << 100;
    }
    void zoomStepsAsFarAsTheScreenHolds()
    {
        QFETCH(double, holds);
        QFETCH(std::vector<int>, steps);
        QFETCH(int, out);
        tk::headless::screenHolds(holds);
        Form1 form;
        form.Show();
        for (int step : steps) {
            form.ZoomIn();
            QCOMPARE(form.Zoom(), step);
            QCOMPARE(tk::headless::windowState(form)->spec.zoom, step / 100.0);
        }
        const int most = steps.back();
        form.Unload();
        tk::headless::runPosted(); // the old window goes
        form.Show();
        QCOMPARE(tk::headless::windowState(form)->spec.zoom, most / 100.0);
        form.ZoomOut();
        QCOMPARE(form.Zoom(), out);
        form.ActualSize();
        QCOMPARE(form.Zoom(), 100);
        QCOMPARE(tk::headless::windowState(form)->spec.zoom, 1.0);
        tk::headless::screenHolds(3);
    }

    // A line of any width, set at run time, is drawn a whole number of device pixels wide on
    // whole device pixels, with round ends once wider than a pixel, and every pixel its stroke
    // may touch, before a change and after it, is within what the change repaints.
    void aLineIsRepaintedWhereverItsWidthReaches_data()
    {
        QTest::addColumn<double>("scale");
        QTest::addColumn<int>("width");
        for (const double scale : {1.0, 1.25, 1.5, 1.75, 2.0, 3.0})
            for (const int width : {1, 2, 3, 4, 7})
                QTest::addRow("%d px at %g", width, scale) << scale << width;
    }
    void aLineIsRepaintedWhereverItsWidthReaches()
    {
        QFETCH(double, scale);
        QFETCH(int, width);
        struct Lined final : tk::Form {
            Lined() : tk::Form({"Lined", 384, 408}) {}
            tk::Sole<tk::Line> Stroke{*this, "Stroke", {.X1 = 20, .Y1 = 30, .X2 = 20, .Y2 = 30, .Visible = true}};
        } form;
        form.Show();
        tk::headless::paintAll(form, scale);
        tk::Line& stroke = form.Stroke();
        std::mt19937 random(width * 1000 + int(scale * 100));
        std::uniform_int_distribution<int> place(0, 383);
        // The stroke's box in logical pixels: its middle line, half its width to each side and
        // beyond each end, whichever end it has.
        const auto reach = [&](const tk::platform::DeviceLine& line) {
            const double half = line.width / 2;
            return std::array<double, 4>{(std::min(line.x1, line.x2) - half) / scale, (std::min(line.y1, line.y2) - half) / scale,
                                         (std::max(line.x1, line.x2) + half) / scale, (std::max(line.y1, line.y2) + half) / scale};
        };
        const auto within = [](const std::array<double, 4>& box, const tk::platform::Bounds& area) {
            return std::floor(box[0]) >= area.left && std::floor(box[1]) >= area.top && std::ceil(box[2]) <= area.right &&
                   std::ceil(box[3]) <= area.bottom;
        };
        const double pixels = std::max(1.0, std::round(width * scale));
        std::array<double, 4> before = reach(tk::headless::record().painted.back().path);
        for (int change = 0; change < 40; ++change) {
            record() = {};
            const bool upright = change % 4 == 0, level = change % 4 == 1;
            const float x1 = float(place(random)), y1 = float(place(random));
            stroke.BorderWidth(width);
            stroke.X1(x1), stroke.Y1(y1);
            stroke.X2(upright ? x1 : float(place(random)) + 0.5f), stroke.Y2(level ? y1 : float(place(random)));
            const std::vector<tk::platform::Bounds> repainted = record().invalidated;
            tk::headless::paint(form, scale);
            const auto drawn = std::find_if(record().painted.begin(), record().painted.end(),
                                            [](const tk::headless::PaintCall& call) { return call.kind == tk::headless::PaintCall::line; });
            QVERIFY(drawn != record().painted.end());
            const tk::platform::DeviceLine& line = drawn->path;
            QCOMPARE(line.width, pixels);
            QCOMPARE(line.roundEnds, width > 1);
            const double edge = line.x1 - line.width / 2; // an upright line's left edge, a level one's top
            if (upright)
                QCOMPARE(edge, std::round(edge));
            if (level)
                QCOMPARE(line.y1 - line.width / 2, std::round(line.y1 - line.width / 2));
            const std::array<double, 4> now = reach(line);
            QVERIFY2(std::any_of(repainted.begin(), repainted.end(), [&](const auto& area) { return within(before, area); }),
                     "where the line was is not repainted");
            QVERIFY2(std::any_of(repainted.begin(), repainted.end(), [&](const auto& area) { return within(now, area); }),
                     "where the line is is not repainted");
            before = now;
        }
    }

    // Once the program has ended, neither presses nor clicks reach the form. End's mark lasts
    // as long as the process, so the case runs in a child process and reports what it saw.
    void nothingAfterEnd()
    {
        struct Seen {
            int quitStatus = -1, numplayers = -1;
            bool boardReady = true;
        } seen;
        int report[2];
        QVERIFY(pipe(report) == 0);
        const pid_t child = fork();
        QVERIFY(child >= 0);
        if (child == 0) {
            Form1 form;
            form.Show();
            tk::End();
            seen.quitStatus = tk::headless::quitStatus();
            tk::headless::click(form.Players(4));
            seen.numplayers = form.values().numplayers;
            seen.boardReady = form.boardReady();
            _exit(write(report[1], &seen, sizeof seen) == sizeof seen ? 0 : 1);
        }
        close(report[1]);
        const bool reported = read(report[0], &seen, sizeof seen) == sizeof seen;
        close(report[0]);
        int status = 0;
        QCOMPARE(waitpid(child, &status, 0), child);
        QVERIFY(reported && WIFEXITED(status) && WEXITSTATUS(status) == 0);
        QCOMPARE(seen.quitStatus, 0);
        QCOMPARE(seen.numplayers, 0);
        QVERIFY(!seen.boardReady);
    }
};

QTEST_GUILESS_MAIN(HeadlessTest)
#include "headless_test.moc"
