// The toolkit's core on the headless platform: what a move asks the window system to redraw
// and to change, and what it draws, recorded call by call.
#include "board/geometry.h"
#include "tests/headless_driver.h"
#include "tests/oracles.h"
#include "toolkit/dialogs.h"
#include "toolkit/headless/headless.h"
#include "window/form1.h"

#include <QTest>

#include <algorithm>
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
