// The toolkit's probe (tests/toolkit_probe.cpp) under a real X server, as KORVELLE_BINARY starts
// it: the Linux program, or tests/wine-run with the Windows one. Its five-pixel line is read
// from the screen's own pixels, whole, with round ends; its menu, opened by the mouse, shows its
// separator as a rule and its heading as a line of words between its choices, and from the
// keyboard the arrows pass over both: the choice they reach colours the line.
#include "tests/screen_driver.h"

#include <QCoreApplication>
#include <QDir>
#include <QTest>

#include <optional>

using tk::RGB;

using namespace driver;

namespace {
constexpr int clientHeight = 200; // the probe's
const tk::Color white = RGB(255, 255, 255), navy = RGB(0, 0, 160), purple = RGB(150, 0, 150);
} // namespace

class EndToEndToolkitTest : public QObject {
    Q_OBJECT

    QProcess probe;
    QPoint origin; // of the probe's client area on the screen
    QRect menuBar;

    QString describe(QPoint at) { return driver::describe(screen(), origin + at); }

    // The box of what changed under the bar since `closed`, once a menu shows there.
    QRect openedMenu(const QImage& closed)
    {
        QRect menu;
        const bool shown = QTest::qWaitFor([&] {
            const QImage open = screen();
            menu = {};
            for (int y = menuBar.bottom() + 1; y < origin.y() + clientHeight; ++y)
                for (int x = menuBar.left(); x <= menuBar.right(); ++x)
                    if (open.pixel(x, y) != closed.pixel(x, y))
                        menu |= QRect(x, y, 1, 1);
            return menu.width() > 40 && menu.height() > 60;
        }, screenDeadline);
        return shown ? menu : QRect();
    }

    // Its lines of words, top to bottom, as runs of rows with new ink.
    static QList<Run> linesOf(const QImage& closed, const QImage& open, QRect menu)
    {
        QList<Run> lines = inkRuns(menu.top(), menu.bottom(), 2, [&](int y) {
            for (int x = menu.left(); x <= menu.right(); ++x)
                if (newInk(closed, open, {x, y}))
                    return true;
            return false;
        });
        lines.removeIf([](Run line) { return line.last - line.first < 3; }); // a frame's edge
        return lines;
    }

private slots:
    void initTestCase()
    {
        QStringList command = QProcess::splitCommand(qEnvironmentVariable("KORVELLE_BINARY"));
        QVERIFY2(!command.isEmpty(), "KORVELLE_BINARY names the probe");
        probe.setProcessChannelMode(QProcess::ForwardedErrorChannel);
        probe.start(command.takeFirst(), command);
        QVERIFY(probe.waitForStarted());
        QString window;
        QVERIFY(QTest::qWaitFor([&] {
            window = xdotool({"search", "--onlyvisible", "--name", "^Probe$"}).section('\n', 0, 0);
            return !window.isEmpty();
        }, windowDeadline));
        const std::optional<QRect> place = windowGeometry(window);
        QVERIFY2(place, qPrintable("no place for window " + window));
        origin = {place->left(), place->bottom() + 1 - clientHeight}; // below its menu bar
        menuBar = {place->topLeft(), QPoint(place->left() + 383, origin.y() - 1)};
        xdotool({"windowfocus", "--sync", window});
    }

    // Rows 58 to 62 across, centred on the pixels a one-pixel line at 60 would take; each end
    // reaches two pixels on along the line, and not into the corners a square end would fill.
    void aWideLineShowsWholeWithRoundEnds()
    {
        QVERIFY2(showsOnScreen(origin + QPoint(190, 60), navy, screenDeadline), qPrintable(describe({190, 60})));
        const QImage image = screen();
        const auto at = [&](int x, int y) { return colorAt(image, origin + QPoint(x, y)); };
        for (int x : {41, 190, 339})
            for (int y = 58; y <= 62; ++y)
                QVERIFY2(at(x, y) == navy, qPrintable(driver::describe(image, origin + QPoint(x, y))));
        for (int x : {41, 190, 339})
            for (int y : {57, 63})
                QVERIFY2(at(x, y) == white, qPrintable(driver::describe(image, origin + QPoint(x, y))));
        QVERIFY2(at(39, 60) == navy && at(341, 60) == navy, "the line stops short at an end");
        for (const QPoint corner : {QPoint(38, 58), QPoint(38, 62), QPoint(342, 58), QPoint(342, 62)})
            QVERIFY2(tk::RedOf(colorAt(image, origin + corner)) > 128,
                     qPrintable("a square end's corner is inked: " + driver::describe(image, origin + corner)));
    }

    // Opened by the mouse (no item highlighted), the menu shows four lines of words, First,
    // Second, the heading and Third, and a rule between First and Second.
    void theMenuShowsItsSeparatorAndHeading()
    {
        const QImage closed = screen();
        clickAt({menuBar.left() + 20, menuBar.center().y()}); // its title
        const QRect menu = openedMenu(closed);
        QVERIFY2(menu.height() > 60, "no menu opened under its title");
        QImage open;
        QList<Run> lines;
        QVERIFY2(QTest::qWaitFor([&] { return (lines = linesOf(closed, open = screen(), menu)).size() == 4; }, screenDeadline),
                 qPrintable(QStringLiteral("%1 lines of words in the menu, not 4").arg(lines.size())));
        // Right of the captions, the rule crosses the menu where its background shows in each line.
        const int rightOfWords = menu.left() + menu.width() * 3 / 4, middle = menu.left() + menu.width() / 2;
        const QRgb background = open.pixel(rightOfWords, lines[0].middle());
        bool ruled = false;
        for (int y = lines[0].last + 1; y < lines[1].first; ++y)
            ruled = ruled || (open.pixel(rightOfWords, y) != background && open.pixel(middle, y) != background);
        QVERIFY2(ruled, "no rule between the first two choices");
        xdotool({"key", "Escape"});
        QVERIFY(QTest::qWaitFor([&] { return screen().pixel(menu.center()) == closed.pixel(menu.center()); }, screenDeadline));
    }

    // From the keyboard the menu opens on First; two Downs pass the separator and the heading
    // and reach Third, which colours the line.
    void theArrowsPassOverTheSeparatorAndHeading()
    {
        const QImage closed = screen();
        xdotool({"key", "alt+p"});
        QVERIFY2(openedMenu(closed).height() > 60, "no menu opened by its access key");
        xdotool({"key", "Down"});
        xdotool({"key", "Down"});
        xdotool({"key", "Return"});
        QVERIFY2(showsOnScreen(origin + QPoint(190, 60), purple, screenDeadline), qPrintable(describe({190, 60})));
    }

    void cleanup()
    {
        if (QTest::currentTestFailed()) {
            const QString picture = QStringLiteral("failed-%1-%2.png").arg(QTest::currentTestFunction()).arg(QCoreApplication::applicationPid());
            if (screen().save(picture))
                qInfo("the screen at the failure: %s", qPrintable(QDir::current().filePath(picture)));
        }
    }

    void cleanupTestCase()
    {
        if (probe.state() != QProcess::NotRunning) {
            probe.kill();
            probe.waitForFinished();
        }
    }
};

QTEST_MAIN(EndToEndToolkitTest)
#include "e2e_toolkit.moc"
