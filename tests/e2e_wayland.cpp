// The real program as a Wayland client of Weston, nested in Xvfb: xdotool moves the pointer
// over Weston's output, and every check reads the screen's pixels. Weston places windows
// where it likes, so each window is found by what it shows.
#include "tests/screen_driver.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>

#include <optional>

using namespace driver;
using tk::RGB;

namespace {


// Qt's Wayland decoration draws an active window's maximise button as a black box 11 wide and
// 9 high with a doubled top edge. An inactive window's is grey; a maximised one shows restore.
const QSize maximiseBox{11, 9};

// A maximise button's box: its edges in one colour, dark if active, its inside in another.
bool maximiseAt(const QImage& picture, int left, int top, bool active)
{
    const QRgb edgeColor = picture.pixel(left, top), inside = picture.pixel(left + 1, top + 2);
    if (edgeColor == inside || (active && qGray(edgeColor) >= 64))
        return false;
    for (int v = 0; v < maximiseBox.height(); ++v)
        for (int u = 0; u < maximiseBox.width(); ++u) {
            const bool edge = v <= 1 || v == maximiseBox.height() - 1 || u == 0 || u == maximiseBox.width() - 1;
            if (picture.pixel(left + u, top + v) != (edge ? edgeColor : inside))
                return false;
        }
    return true;
}

// The middle of the first maximise button in a part of the screen, if one shows there.
std::optional<QPoint> findMaximise(const QImage& picture, QRect within, bool active)
{
    within &= picture.rect();
    for (int y = within.top(); y + maximiseBox.height() <= within.bottom() + 1; ++y)
        for (int x = within.left(); x + maximiseBox.width() <= within.right() + 1; ++x)
            if (maximiseAt(picture, x, y, active))
                return QPoint(x + maximiseBox.width() / 2, y + maximiseBox.height() / 2);
    return std::nullopt;
}

} // namespace

class WaylandTest : public QObject {
    Q_OBJECT

    QProcess game;
    QTemporaryDir logs;
    QPoint origin; // of the main window's client area on the screen

    bool shows(QPoint at, tk::Color color, int timeout = 5000) { return showsOnScreen(origin + at, color, timeout); }

    // The main window, found by the first pixel inside the bevel of each of its three faces.
    std::optional<QPoint> findMainWindow(const QImage& picture)
    {
        const QRgb faces[] = {qRgb(255, 127, 127), qRgb(127, 255, 127), qRgb(255, 255, 127)};
        for (int y = 0; y < picture.height(); ++y)
            for (int x = 0; x + 200 < picture.width(); ++x)
                if (picture.pixel(x, y) == faces[0] && picture.pixel(x + 100, y) == faces[1] &&
                    picture.pixel(x + 200, y) == faces[2])
                    return QPoint(x, y) - QPoint(52, 202);
        return std::nullopt;
    }

    void waitForMainWindow()
    {
        std::optional<QPoint> found;
        QVERIFY(QTest::qWaitFor([&] { return (found = findMainWindow(screen())).has_value(); }, windowDeadline));
        origin = *found;
        QVERIFY(shows(buttonFaces[2], RGB(255, 255, 127)));
    }

    // The main window's maximise button, active or not, in its title bar above its menu bar.
    std::optional<QPoint> mainMaximise() const
    {
        return findMaximise(screen(), QRect(origin + QPoint(384 - 60, -80), QSize(60, 80)), false);
    }

    // Once the main window is maximised, the only maximise button is the question's: its box
    // is the active window.
    static std::optional<QPoint> boxMaximise()
    {
        const QImage picture = screen();
        return findMaximise(picture, picture.rect(), true);
    }

    // Keeps what the screen shows for a person to look at, and says where.
    QString keepScreen(const QString& moment)
    {
        const QString path = QDir::temp().filePath(
            QStringLiteral("e2e_wayland-%1-%2.png").arg(moment).arg(QCoreApplication::applicationPid()));
        screen().save(path);
        return "the screen is kept in " + path;
    }

    void expectStillRunning()
    {
        QTest::qWait(500);
        QCOMPARE(game.state(), QProcess::Running);
    }

private slots:
    void initTestCase()
    {
        QVERIFY(!qEnvironmentVariableIsEmpty("WAYLAND_DISPLAY"));
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        environment.insert("QT_QPA_PLATFORM", "wayland");
        environment.insert("WAYLAND_DEBUG", "client"); // the protocol log shows the app id
        game.setProcessEnvironment(environment);
        game.setStandardErrorFile(logs.filePath("protocol"));
        game.start(qEnvironmentVariable("KORVELLE_BINARY"), {});
        QVERIFY(game.waitForStarted());
        // Weston follows the pointer only after it has entered Weston's window: start it off
        // the 1000 × 880 output, in the corner of the 1024 × 900 screen.
        xdotool({"mousemove", "--sync", "1015", "895"});
    }

    // Zoomed and back, the window's size is fixed anew: maximise must stay safe after it.
    void zoomInAndBack()
    {
        waitForMainWindow();
        if (QTest::currentTestFailed())
            return;
        clickAt(origin + QPoint(300, 380)); // the keyboard's focus, off the buttons
        // Beyond the client area's 384 pixels, inside the 480 of 125 %.
        const auto widened = [&] { return colorAt(screen(), origin + QPoint(430, 300)) == RGB(255, 255, 255); };
        QVERIFY(!widened());
        xdotool({"key", "ctrl+plus"});
        if (!QTest::qWaitFor(widened, windowDeadline))
            QFAIL(qPrintable("not zoomed; " + keepScreen("zoomed")));
        xdotool({"key", "ctrl+0"});
        if (!QTest::qWaitFor([&] { return !widened(); }, windowDeadline))
            QFAIL(qPrintable("not back at its size; " + keepScreen("back")));
        expectStillRunning();
        waitForMainWindow();
    }

    void maximiseTheMainWindow()
    {
        waitForMainWindow();
        const QPoint before = origin;
        std::optional<QPoint> maximise;
        if (!QTest::qWaitFor([&] { return (maximise = mainMaximise()).has_value(); }, windowDeadline))
            QFAIL(qPrintable("no maximise button of the main window's; " + keepScreen("main")));
        clickAt(*maximise);
        expectStillRunning();
        // Maximised, with the game in its place at the top left of the grown window.
        QVERIFY(QTest::qWaitFor([&] { return findMainWindow(screen()) != std::optional(before); }, windowDeadline));
        waitForMainWindow();
        QCOMPARE(colorAt(screen(), origin + QPoint(500, 300)), RGB(255, 255, 255));
        clickAt(origin + buttonMiddle(4)); // a repaint after maximise was the fatal moment
        QVERIFY(shows({190, 120}, oracle::players[3].color)); // "Yellow: 0"
    }

    void maximiseTheQuestionThenYes()
    {
        playWholeGame(origin, 4);
        if (QTest::currentTestFailed())
            return;
        std::optional<QPoint> maximise;
        if (!QTest::qWaitFor([&] { return (maximise = boxMaximise()).has_value(); }, windowDeadline))
            QFAIL(qPrintable("no maximise button of the question's; " + keepScreen("question")));
        clickAt(*maximise);
        expectStillRunning();
        xdotool({"key", "Return"}); // Yes
        waitForMainWindow();
    }

    void thenAGameAndNo()
    {
        clickAt(origin + buttonMiddle(2));
        QVERIFY(shows({190, 56}, oracle::players[1].color)); // "Red: 0"
        playWholeGame(origin, 2);
        if (QTest::currentTestFailed())
            return;
        QVERIFY(QTest::qWaitFor([&] { return boxMaximise().has_value(); }, windowDeadline));
        xdotool({"key", "Escape"}); // No
        QVERIFY(game.waitForFinished(10000));
        QCOMPARE(game.exitStatus(), QProcess::NormalExit);
        QCOMPARE(game.exitCode(), 0);
    }

    // Shells match a window to its desktop entry, and so to its name and icon, by app id.
    void appIdNamesTheDesktopEntry()
    {
        QFile log(logs.filePath("protocol"));
        QVERIFY(log.open(QIODevice::ReadOnly));
        QVERIFY(log.readAll().contains("set_app_id(\"io.korvelle.Korvelle\")"));
    }

    void cleanupTestCase()
    {
        if (game.state() != QProcess::NotRunning) {
            game.kill();
            game.waitForFinished();
        }
    }
};

QTEST_MAIN(WaylandTest)
#include "e2e_wayland.moc"
