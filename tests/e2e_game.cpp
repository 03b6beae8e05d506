// The real program under a real X server, played as a person would: xdotool moves the mouse
// and presses keys, and its checks read the screen's own pixels. KORVELLE_BINARY is the
// command that starts it: the Linux program, or tests/wine-run with the Windows one. The game
// may speak another language: KORVELLE_MENU_KEYS then names its Computer menu's access key and
// Hard's ("alt+c h" in English), and KORVELLE_CATALOGUE its po/LL.po. Where KORVELLE_TEXTS names
// a command that prints the controls' texts, the labels' words are read and checked too.
#include "tests/pictures.h"
#include "tests/screen_driver.h"
#include "tests/seen_lines.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QRegularExpression>
#include <QTest>

#include <xcb/xcb.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdlib>
#include <cstring>
#include <functional>
#include <numbers>
#include <optional>

using tk::RGB;

using namespace driver;

namespace {

// Both the main window and the end-of-game box are titled "Korvelle", and nothing else is.
QStringList korvelleWindows()
{
    const QString found = xdotool({"search", "--onlyvisible", "--name", "^Korvelle$"});
    return found.isEmpty() ? QStringList() : found.split('\n');
}

// A message in the language under test: its translation in the catalogue KORVELLE_CATALOGUE
// names (a po/LL.po), the message itself without one. Messages with a context are not sought.
QString translated(const QString& english)
{
    const QString path = qEnvironmentVariable("KORVELLE_CATALOGUE");
    if (path.isEmpty())
        return english;
    QFile catalogue(path);
    if (!catalogue.open(QIODevice::ReadOnly | QIODevice::Text))
        return "(" + path + " cannot be read)";
    const QStringList lines = QString::fromUtf8(catalogue.readAll()).split('\n');
    const QString id = "msgid \"" + english + "\"";
    for (qsizetype i = 1; i + 1 < lines.size(); ++i)
        if (lines[i] == id && !lines[i - 1].startsWith("msgctxt") && lines[i + 1].startsWith("msgstr \""))
            return lines[i + 1].mid(8, lines[i + 1].size() - 9).replace("\\\"", "\"");
    return "(no translation of " + english + " in " + path + ")";
}

// The text of every visible control of the game's windows, as the command KORVELLE_TEXTS prints
// them: the Windows program's controls, or the Linux program's widgets over AT-SPI.
QStringList controlTexts()
{
    QProcess reader;
    reader.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    reader.startCommand(qEnvironmentVariable("KORVELLE_TEXTS"));
    if (!reader.waitForFinished(90000))
        reader.kill();
    return QString::fromUtf8(reader.readAllStandardOutput()).split(QRegularExpression("[\r\n]+"), Qt::SkipEmptyParts);
}

xcb_atom_t atom(xcb_connection_t* x, const char* name)
{
    xcb_intern_atom_reply_t* reply = xcb_intern_atom_reply(x, xcb_intern_atom(x, 0, strlen(name), name), nullptr);
    const xcb_atom_t found = reply ? reply->atom : xcb_atom_t(XCB_ATOM_NONE);
    std::free(reply);
    return found;
}

// What a window manager sends when its close button is pressed: WM_DELETE_WINDOW. The send is
// checked, a round trip, before the connection closes: a busy X server that sees the hang-up
// before it has read the request drops the request with the connection.
bool closeThroughTheWindowSystem(const QString& window)
{
    xcb_connection_t* x = xcb_connect(nullptr, nullptr);
    xcb_client_message_event_t message{};
    message.response_type = XCB_CLIENT_MESSAGE;
    message.format = 32;
    message.window = window.toUInt();
    message.type = atom(x, "WM_PROTOCOLS");
    message.data.data32[0] = atom(x, "WM_DELETE_WINDOW");
    message.data.data32[1] = XCB_CURRENT_TIME;
    xcb_generic_error_t* error = xcb_request_check(
        x, xcb_send_event_checked(x, 0, message.window, XCB_EVENT_MASK_NO_EVENT, reinterpret_cast<const char*>(&message)));
    const bool sent = !xcb_connection_has_error(x) && !error && message.type != XCB_ATOM_NONE;
    std::free(error);
    xcb_disconnect(x);
    return sent;
}

} // namespace

class EndToEndTest : public QObject {
    Q_OBJECT

    QProcess game;
    // The Windows program under Wine, in the prefix tests/with-wine made.
    const bool underWine = qEnvironmentVariableIsSet("WINEPREFIX");

    void startGame()
    {
        QStringList command = QProcess::splitCommand(qEnvironmentVariable("KORVELLE_BINARY"));
        QVERIFY2(!command.isEmpty(), "KORVELLE_BINARY names the program under test");
        game.setProcessChannelMode(QProcess::ForwardedErrorChannel);
        game.start(command.takeFirst(), command);
        QVERIFY(game.waitForStarted());
    }
    void endTheGame()
    {
        if (game.state() != QProcess::NotRunning) {
            game.kill();
            game.waitForFinished();
        }
    }
    QString mainWindow;
    QPoint origin; // of the main window's client area on the screen
    QRect menuBar; // the main window's, on the screen

    void click(QPoint at, const QString& button = "1") { clickAt(origin + at, button); }

    // Waits for the screen to show a colour at a place of the main window.
    bool shows(QPoint at, tk::Color color, int timeout = screenDeadline) { return showsOnScreen(origin + at, color, timeout); }

    QString describe(QPoint at) { return driver::describe(screen(), origin + at); }

    // The main window, and its client area below its menu bar, at a scale of its logical pixels
    // (a screen's density, or the window's zoom).
    void findMainWindow(const QString& notThis = {}, double scale = 1)
    {
        // Kept from the read that found it: a window being mapped can vanish from the next one.
        QVERIFY(QTest::qWaitFor([&] {
            const QStringList windows = korvelleWindows();
            if (windows.size() != 1 || windows.first() == notThis)
                return false;
            mainWindow = windows.first();
            return true;
        }, windowDeadline));
        const std::optional<QRect> place = windowGeometry(mainWindow);
        QVERIFY2(place, qPrintable("no place for window " + mainWindow));
        origin = {place->left(), place->bottom() + 1 - zoomed(408, scale)}; // the client area is the window's below its menu bar
        menuBar = {place->topLeft(), QPoint(place->left() + zoomed(384, scale) - 1, origin.y() - 1)};
    }

    static int zoomed(int logical, double scale) { return int(std::lround(logical * scale)); }
    static QPoint zoomed(QPoint logical, double scale) { return {zoomed(logical.x(), scale), zoomed(logical.y(), scale)}; }

    // The client area, at a scale, as the screen shows it.
    QImage clientArea(double scale) { return screen().copy(QRect(origin, QSize(zoomed(384, scale), zoomed(408, scale)))); }
    // The whole main window, its menu bar too.
    QImage windowPicture() { return screen().copy(QRect(menuBar.topLeft(), QPoint(origin.x() + menuBar.width() - 1, origin.y() + 407))); }

    // Waits for the main window to take the size of its client area at a zoom, and finds it there.
    void waitForZoom(double zoom)
    {
        const QString width = QStringLiteral("WIDTH=%1\n").arg(zoomed(384, zoom));
        QVERIFY2(QTest::qWaitFor([&] { return (xdotool({"getwindowgeometry", "--shell", mainWindow}) + "\n").contains(width); },
                                 screenDeadline),
                 qPrintable(QStringLiteral("at %1 %: ").arg(zoom * 100) + xdotool({"getwindowgeometry", mainWindow})));
        findMainWindow({}, zoom);
    }

    // The same game drawn on a screen of twice the density, from doubleScale, for the zoom's 200 %.
    QImage densityPicture;

    void expectButtons()
    {
        const tk::Color faces[] = {RGB(255, 127, 127), RGB(127, 255, 127), RGB(255, 255, 127)};
        for (int i = 0; i < 3; ++i)
            QVERIFY2(shows({56 + 100 * i, 206}, faces[i]), qPrintable(describe({56 + 100 * i, 206}))); // inside the focus frame
    }

    // Plays all 64 cells in order, until the question opens.
    void playToTheQuestion(int players)
    {
        playWholeGame(origin, players);
        if (QTest::currentTestFailed())
            return;
        QVERIFY(QTest::qWaitFor([] { return korvelleWindows().size() == 2; }, windowDeadline));
    }

    QString questionBox()
    {
        for (const QString& window : korvelleWindows())
            if (window != mainWindow)
                return window;
        return {};
    }

    // The cases after the first go on with the game it started, while it still runs.
    void continueTheGame()
    {
        if (game.state() != QProcess::Running)
            QSKIP("the game ended with an earlier failure");
    }

    void answer(const QString& key)
    {
        const QString box = questionBox();
        QVERIFY(!box.isEmpty());
        xdotool({"windowfocus", "--sync", box});
        xdotool({"key", "--clearmodifiers", key});
    }

    // The menu bar's titles, left to right, as runs of columns with dark text.
    QList<Run> menuTitles(const QImage& image)
    {
        return inkRuns(menuBar.left(), menuBar.right(), 5, [&](int x) {
            for (int y = menuBar.top(); y <= menuBar.bottom(); ++y)
                if (dark(image.pixel(x, y)))
                    return true;
            return false;
        });
    }

    // The lines of dark text of a menu open under a title, top to bottom: runs of rows below
    // the menu bar with new ink across the title's columns. A frame's edge is thinner.
    QList<Run> menuLines(const QImage& before, const QImage& image, Run title)
    {
        QList<Run> lines = inkRuns(menuBar.bottom() + 1, origin.y() + 400, 2, [&](int y) {
            for (int x = title.first; x <= title.last; ++x)
                if (newInk(before, image, {x, y}))
                    return true;
            return false;
        });
        lines.removeIf([](Run line) { return line.last - line.first < 3; });
        return lines;
    }

    // The lines of an open menu with a mark, a tick or a dot, left of where the others' text begins.
    QList<int> markedLines(const QImage& before, const QImage& image, Run title, const QList<Run>& lines)
    {
        QList<int> lefts;
        for (const Run& line : lines) {
            int left = title.last;
            for (int y = line.first; y <= line.last; ++y)
                for (int x = title.first; x < left; ++x)
                    if (newInk(before, image, {x, y}))
                        left = x;
            lefts.append(left);
        }
        const int text = *std::max_element(lefts.begin(), lefts.end());
        QList<int> marked;
        for (int line = 0; line < lefts.size(); ++line)
            if (lefts[line] < text - 4)
                marked.append(line);
        return marked;
    }

    // Who holds each cell, read from its ball: the player's slot, -1 while it is free (white),
    // -2 for any other colour. Read at its middle and at points round it, 4 pixels out and 10 out
    // on either side (clear of the balls in front and behind, which overlap its top and bottom):
    // strokes through completed lines cover bands of those points, never all.
    std::array<int, 64> holders(const QImage& image)
    {
        static const QList<QPoint> points = [] {
            QList<QPoint> made{{0, 0}};
            for (int k = 0; k < 8; ++k) {
                const double angle = k * std::numbers::pi / 4;
                made.append(QPoint(int(std::lround(4 * std::cos(angle))), int(std::lround(4 * std::sin(angle)))));
            }
            for (int k = -2; k <= 2; ++k)
                for (int side : {1, -1}) {
                    const double angle = k * std::numbers::pi / 8;
                    made.append(QPoint(int(std::lround(side * 10 * std::cos(angle))), int(std::lround(10 * std::sin(angle)))));
                }
            return made;
        }();
        std::array<int, 64> held;
        for (int cell = 0; cell < 64; ++cell) {
            held[cell] = -2;
            for (const QPoint& step : points) {
                const tk::Color c = colorAt(image, origin + ballMiddle(cell) + step);
                for (int slot = 0; slot < 4; ++slot)
                    if (c == oracle::players[slot].color)
                        held[cell] = slot;
                if (c == RGB(255, 255, 255) && held[cell] == -2)
                    held[cell] = -1;
            }
        }
        return held;
    }

    static QString describeCells(const QList<int>& cells)
    {
        QStringList names;
        for (int cell : cells)
            names << QString::number(cell);
        return names.isEmpty() ? QStringLiteral("none") : names.join(", ");
    }

    // The cells whose ball shows the last move's ring: a dark ring 7 to 9 pixels out from its
    // middle with a light one 5 or 6 out, on most rays (a stroke may cross a few; Wine's GDI+
    // may draw them a pixel off).
    QList<int> lastMoveCells(const QImage& image)
    {
        const auto light = [](QRgb c) { return qRed(c) > 200 && qGreen(c) > 200 && qBlue(c) > 200; };
        QList<int> ringed;
        for (int cell = 0; cell < 64; ++cell) {
            const QPoint middle = origin + ballMiddle(cell);
            int rays = 0;
            for (int k = 0; k < 8; ++k) {
                const double angle = k * std::numbers::pi / 4;
                const auto at = [&](int radius) {
                    return image.pixel(middle + QPoint(int(std::lround(radius * std::cos(angle))), int(std::lround(radius * std::sin(angle)))));
                };
                rays += (dark(at(7)) || dark(at(8)) || dark(at(9))) && (light(at(5)) || light(at(6)));
            }
            if (rays >= 6)
                ringed.append(cell);
        }
        return ringed;
    }

    // Whether a stroke is drawn through a line's balls: at each ball's middle, no ball's colour and
    // no white, but something darker than its owner's colour.
    bool strokeThrough(const QImage& image, const std::array<int, 4>& line, int owner)
    {
        const auto sum = [](tk::Color color) { return tk::RedOf(color) + tk::GreenOf(color) + tk::BlueOf(color); };
        for (int cell : line) {
            const tk::Color c = colorAt(image, origin + ballMiddle(cell));
            for (const auto& player : oracle::players)
                if (c == player.color)
                    return false;
            if (c == RGB(255, 255, 255) || sum(c) >= sum(oracle::players[owner].color))
                return false;
        }
        return true;
    }

    // The cells that the keyboard's cursor, a black circle 32 pixels across round the ball, has
    // come to ring since `before`: a change along most rays out from the ball's middle, by the
    // ring or by its white halo. Not every ray: where a line of the board runs along one, or a
    // neighbour's black outline lies under the ring, nothing changes; and the ring may sit a
    // pixel off the middle (Wine's GDI+ rounds it so). A neighbouring cell sees one or two.
    QList<int> ringedCells(const QImage& before, const QImage& image)
    {
        QList<int> ringed;
        for (int cell = 0; cell < 64; ++cell) {
            const QPointF middle = QPointF(origin + cellMiddle(cell)) + QPointF(-0.5, -3.5);
            int rays = 0;
            for (int k = 0; k < 16; ++k) {
                const QPointF ray(std::cos(k * std::numbers::pi / 8), std::sin(k * std::numbers::pi / 8));
                for (int radius = 12; radius <= 18; ++radius)
                    if (const QPoint at = (middle + radius * ray).toPoint(); image.pixel(at) != before.pixel(at)) {
                        ++rays;
                        break;
                    }
            }
            if (rays >= 10)
                ringed.append(cell);
        }
        return ringed;
    }

    void key(const QString& name)
    {
        xdotool({"windowfocus", "--sync", mainWindow});
        xdotool({"key", "--clearmodifiers", name});
    }

    // A program of the case's own, with the desktop's environment: its main window found and its
    // three buttons shown.
    void startOwnGame()
    {
        game.setProcessEnvironment(QProcessEnvironment::systemEnvironment());
        startGame();
        if (QTest::currentTestFailed())
            return;
        findMainWindow();
        if (QTest::currentTestFailed())
            return;
        expectButtons();
    }

private slots:
    void initTestCase() { startGame(); }

    void startsWithTheThreeButtons()
    {
        findMainWindow();
        if (QTest::currentTestFailed())
            return;
        expectButtons();
        QProcess xprop;
        xprop.start("xprop", {"-id", mainWindow, "_NET_WM_ICON"});
        QVERIFY(xprop.waitForFinished(10000));
        // Qt hands the window manager every size it has; Wine one size made from the .ico.
        QVERIFY2(xprop.readAllStandardOutput().contains(underWine ? "Icon (" : "Icon (48 x 48)"),
                 "the window wears the game's icon");
        click(cellMiddle(0)); // no board yet: nothing happens
        QTest::qWait(100);
        QCOMPARE(colorAt(screen(), origin + cellMiddle(0)), RGB(255, 255, 255));
    }

    void twoPlayerGameThenYes()
    {
        continueTheGame();
        click({90, 216}); // "2 Players?"
        QVERIFY2(shows(turnLabel, RGB(128, 255, 255)), qPrintable(describe(turnLabel)));
        QVERIFY(shows({190, 24}, oracle::players[0].color));  // "Blue: 0"
        QVERIFY(shows({190, 56}, oracle::players[1].color));  // "Red: 0"
        QCOMPARE(colorAt(screen(), origin + QPoint(190, 88)), RGB(255, 255, 255)); // no Green
        click({300, 380}); // off the board: no ball, still Blue to move
        QTest::qWait(100);
        const QImage image = screen();
        for (int cell = 0; cell < 64; ++cell)
            for (int slot = 0; slot < 4; ++slot)
                QVERIFY(colorAt(image, origin + ballPixel(cell)) != oracle::players[slot].color);
        QCOMPARE(colorAt(image, origin + turnLabel), RGB(128, 255, 255));

        playToTheQuestion(2);
        if (QTest::currentTestFailed())
            return;
        const QString oldWindow = mainWindow;
        answer("Return"); // Yes, the default
        findMainWindow(oldWindow);
        if (QTest::currentTestFailed())
            return;
        QVERIFY(mainWindow != oldWindow);
        expectButtons();
        QCOMPARE(colorAt(screen(), origin + ballPixel(63)), RGB(255, 255, 255));
    }

    void threePlayerGameThenNo()
    {
        continueTheGame();
        // From the keyboard: the first button has the focus, Tab moves it on, Space presses.
        xdotool({"windowfocus", "--sync", mainWindow});
        xdotool({"key", "--clearmodifiers", "Tab", "space"});
        QVERIFY(shows({190, 88}, oracle::players[2].color)); // "Green: 0"
        playToTheQuestion(3);
        if (QTest::currentTestFailed())
            return;
        // The question is modal: closing the main window meanwhile is refused, and the
        // question stays open, answerable.
        const QString box = questionBox();
        QVERIFY(closeThroughTheWindowSystem(mainWindow));
        QTest::qWait(500);
        QCOMPARE(game.state(), QProcess::Running);
        QStringList open = korvelleWindows(), expected{mainWindow, box};
        open.sort(), expected.sort();
        QCOMPARE(open, expected);
        if (underWine)
            answer("n"); // Windows' Yes/No box has no close button: its No is N
        else
            QVERIFY(closeThroughTheWindowSystem(box)); // closing the question answers No
        QVERIFY(game.waitForFinished(10000));
        QCOMPARE(game.exitStatus(), QProcess::NormalExit);
        QCOMPARE(game.exitCode(), 0);
    }

    // At a device pixel ratio of 2 the window has twice the pixels, drawn at that resolution,
    // and every place keeps its logical meaning: clicks at doubled positions claim the cells.
    void doubleScale()
    {
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        environment.insert("QT_SCALE_FACTOR", "2"); // for Windows, tests/wine-run sets 192 DPI
        game.setProcessEnvironment(environment);
        startGame();
        if (QTest::currentTestFailed())
            return;
        findMainWindow({}, 2);
        if (QTest::currentTestFailed())
            return;
        const QString geometry = xdotool({"getwindowgeometry", mainWindow});
        QVERIFY2(geometry.contains("Geometry: 768x"), qPrintable(geometry));

        const auto scaled = [](QPoint p) { return 2 * p; };
        const auto clickScaled = [&](QPointF at) { clickAt(origin + at.toPoint()); };
        QVERIFY(shows(scaled({254, 204}), RGB(255, 255, 127))); // "4 Players?"
        if (underWine) { // Enter presses the focused button, as in any Windows dialog
            xdotool({"windowfocus", "--sync", mainWindow});
            xdotool({"key", "--clearmodifiers", "Tab", "Tab", "Return"});
        } else {
            clickScaled(scaled({290, 216}));
        }
        QVERIFY(shows(scaled({190, 120}), oracle::players[3].color)); // "Yellow: 0"
        const int cells[] = {0, 21, 42, 63};
        for (int n = 0; n < 4; ++n) {
            clickScaled(scaled(cellMiddle(cells[n])));
            QVERIFY2(shows(scaled(ballPixel(cells[n])), oracle::players[n].color),
                     qPrintable(QStringLiteral("cell %1").arg(cells[n])));
        }
        // Presses come in whole logical pixels: device pixel (141, 41) is the logical (71, 21),
        // in cell 0, which Blue holds: nothing changes, and Blue is still to move.
        clickScaled(QPointF(141, 41));
        QTest::qWait(200);
        QCOMPARE(colorAt(screen(), origin + scaled(turnLabel)), oracle::players[0].color);
        clickScaled(QPointF(2 * 95 + 1, 2 * 10 + 1)); // logical (96, 11): cell 1
        QVERIFY(shows(scaled(ballPixel(1)), oracle::players[0].color));
        QVERIFY(shows(scaled(turnLabel), oracle::players[1].color));
        densityPicture = clientArea(2);
        // Two quick presses on neighbouring device pixels, either side of the edge between
        // cells 2 and 3 (logical x 136.75 at y 21): a double click to the window system, two
        // moves to the game.
        clickScaled(QPointF(272, 41));
        clickScaled(QPointF(273, 41));
        QVERIFY2(shows(scaled(ballPixel(2)), oracle::players[1].color), qPrintable(describe(scaled(ballPixel(2)))));
        QVERIFY2(shows(scaled(ballPixel(3)), oracle::players[2].color), qPrintable(describe(scaled(ballPixel(3)))));

        // Drawn at the device's resolution, not doubled from a picture at the logical one:
        // in an upscaled picture every aligned 2 × 2 block of the board would be one colour.
        const QImage shot = screen();
        int inked = 0, detailed = 0;
        for (int y = origin.y() + 20; y < origin.y() + 780; y += 2)
            for (int x = origin.x() + 20; x < origin.x() + 340; x += 2) {
                const QRgb a = shot.pixel(x, y), b = shot.pixel(x + 1, y), c = shot.pixel(x, y + 1),
                           d = shot.pixel(x + 1, y + 1);
                if (a == qRgb(255, 255, 255) && b == a && c == a && d == a)
                    continue;
                ++inked;
                detailed += !(a == b && b == c && c == d);
            }
        QVERIFY2(detailed * 5 > inked, qPrintable(QStringLiteral("%1 of %2 inked blocks show detail").arg(detailed).arg(inked)));

        QVERIFY(closeThroughTheWindowSystem(mainWindow)); // mid-game: ends the program at once
        QVERIFY(game.waitForFinished(10000));
        QCOMPARE(game.exitStatus(), QProcess::NormalExit);
        QCOMPARE(game.exitCode(), 0);
    }

    // Ctrl+Plus zooms the client area, drawn at the screen's own pixels, and Ctrl+0 gives back
    // the window as it was; the same game played at 200 % is the picture a screen of twice the
    // density shows; at 150 % the board is sharp and a press at a cell's zoomed place claims it;
    // and the screen's 900 rows hold no more than 200 %.
    void zoomByKeys()
    {
        startOwnGame();
        if (QTest::currentTestFailed())
            return;
        const QImage actualSize = windowPicture();
        key("ctrl+plus");
        key("ctrl+plus");
        waitForZoom(1.5);
        if (QTest::currentTestFailed())
            return;
        QVERIFY(shows(zoomed(buttonFaces[2], 1.5), RGB(255, 255, 127))); // "4 Players?"
        key("ctrl+0");
        waitForZoom(1);
        if (QTest::currentTestFailed())
            return;
        QVERIFY2(QTest::qWaitFor([&] { return windowPicture() == actualSize; }, screenDeadline),
                 qPrintable("back at 100 %: " + pictures::differences(windowPicture(), actualSize)));

        // doubleScale's game, step for step, at 200 %. Step for step, for what each step repaints:
        // played otherwise (claims at 150 %, then the whole board painted anew at 200 %), some 230
        // antialiased pixels of the slanted lines came out a grey level or three apart from the
        // picture at twice the density, whose lines were last painted in parts, a claim's
        // rectangle at a time.
        key("ctrl+plus");
        key("ctrl+equal");
        key("ctrl+KP_Add");
        waitForZoom(2);
        if (QTest::currentTestFailed())
            return;
        const auto clickAtDevice = [&](QPoint at) { clickAt(origin + at); };
        if (underWine) {
            xdotool({"windowfocus", "--sync", mainWindow});
            xdotool({"key", "--clearmodifiers", "Tab", "Tab", "Return"});
        } else {
            clickAtDevice(zoomed(QPoint(290, 216), 2));
        }
        QVERIFY(shows(zoomed(QPoint(190, 120), 2), oracle::players[3].color)); // "Yellow: 0"
        const int cells[] = {0, 21, 42, 63};
        for (int n = 0; n < 4; ++n) {
            clickAtDevice(zoomed(cellMiddle(cells[n]), 2));
            QVERIFY(shows(zoomed(ballPixel(cells[n]), 2), oracle::players[n].color));
        }
        clickAtDevice({141, 41});
        QTest::qWait(200);
        clickAtDevice({2 * 95 + 1, 2 * 10 + 1});
        QVERIFY(shows(zoomed(ballPixel(1), 2), oracle::players[0].color));
        QVERIFY(shows(zoomed(turnLabel, 2), oracle::players[1].color));
        if (densityPicture.isNull())
            QFAIL("doubleScale took no picture to compare with");
        QVERIFY2(QTest::qWaitFor([&] { return clientArea(2) == densityPicture; }, screenDeadline),
                 qPrintable("at 200 % against twice the density: " + pictures::differences(clientArea(2), densityPicture)));
        key("ctrl+plus"); // 250 % would need 1,020 rows
        QTest::qWait(300);
        QVERIFY(xdotool({"getwindowgeometry", mainWindow}).contains("Geometry: 768x"));

        key("ctrl+minus");
        waitForZoom(1.5);
        if (QTest::currentTestFailed())
            return;
        // Sharp: each grid line two whole rows of black (1.5 rounded), nothing grey beside it,
        // where a picture scaled up from 100 % would smear one row over two or three.
        QVERIFY(shows(zoomed(ballPixel(1), 1.5), oracle::players[0].color));
        const QImage shot = screen();
        for (const QPoint along : {QPoint(160, 10), QPoint(130, 250), QPoint(48, 390)}) { // clear of the balls
            const QPoint at = origin + zoomed(along, 1.5);
            QString profile;
            int black = 0;
            for (int y = at.y() - 4; y <= at.y() + 4; ++y) {
                const tk::Color c = colorAt(shot, {at.x(), y});
                profile += QStringLiteral(" %1").arg(tk::RedOf(c));
                black += c == RGB(0, 0, 0);
                QVERIFY2(c == RGB(0, 0, 0) || c == RGB(255, 255, 255), qPrintable("a grey row across a line:" + profile));
            }
            QVERIFY2(black == 2, qPrintable("the line across" + profile));
        }
        click(zoomed(cellMiddle(2), 1.5));
        QVERIFY2(shows(zoomed(ballPixel(2), 1.5), oracle::players[1].color), qPrintable(describe(zoomed(ballPixel(2), 1.5))));
        QVERIFY(shows(zoomed(turnLabel, 1.5), oracle::players[2].color));
        QVERIFY(closeThroughTheWindowSystem(mainWindow));
        QVERIFY(game.waitForFinished(10000));
        QCOMPARE(game.exitCode(), 0);
    }

    // F1 opens How to Play in a window of its own, whose picture shows, read from the screen,
    // a row, a column, a pillar, a diagonal of a plane and one through the cube; Escape closes
    // it, and the game goes on.
    void howToPlayShowsTheFiveKindsOfLine()
    {
        startOwnGame();
        if (QTest::currentTestFailed())
            return;
        const QString title = "^" + QRegularExpression::escape(translated("How to Play")) + "$";
        QString guide;
        QStringList kinds;
        // F1, then the guide's window found and its picture read until it shows the kinds wanted.
        const auto open = [&](int kindsWanted) {
            key("F1");
            if (!QTest::qWaitFor([&] {
                    guide = xdotool({"search", "--onlyvisible", "--name", title}).section('\n', 0, 0);
                    return !guide.isEmpty();
                }, windowDeadline))
                return false;
            return QTest::qWaitFor([&] {
                const QImage shot = screen();
                kinds = seen::kindsSeen(shot.copy(windowGeometry(guide).value_or(QRect()).intersected(shot.rect())));
                return kinds.mid(0, kindsWanted) == seen::fiveKinds.mid(0, kindsWanted);
            }, screenDeadline);
        };
        const auto close = [&] {
            xdotool({"windowfocus", "--sync", guide});
            xdotool({"key", "--clearmodifiers", "Escape"});
            return QTest::qWaitFor([&] { return xdotool({"search", "--onlyvisible", "--name", title}).isEmpty(); },
                                   windowDeadline);
        };
        QVERIFY2(open(5), qPrintable("the guide's picture shows " + kinds.join(", ")));
        // At 150 %, the guide is drawn as large: nearly half again as wide, its words and pictures
        // with it (its margins and OK keep the desktop's size); its page, two thirds of the
        // screen high, shows the panels' upper planes, where a row, a column and a pillar read.
        const int actualWidth = windowGeometry(guide).value_or(QRect()).width();
        QVERIFY(close());
        key("ctrl+plus");
        key("ctrl+plus");
        waitForZoom(1.5);
        if (QTest::currentTestFailed())
            return;
        QVERIFY2(open(3), qPrintable("at 150 % the guide's picture shows " + kinds.join(", ")));
        const int zoomedWidth = windowGeometry(guide).value_or(QRect()).width();
        QVERIFY2(zoomedWidth >= actualWidth * 1.3, qPrintable(QStringLiteral("the guide %1 pixels wide at 150 %, %2 at 100 %")
                                                                   .arg(zoomedWidth).arg(actualWidth)));
        QVERIFY(close());
        key("ctrl+0");
        waitForZoom(1);
        if (QTest::currentTestFailed())
            return;
        click({290, 216}); // "4 Players?": the game goes on
        QVERIFY(shows({190, 120}, oracle::players[3].color));
        QVERIFY(closeThroughTheWindowSystem(mainWindow));
        QVERIFY(game.waitForFinished(10000));
        QCOMPARE(game.exitCode(), 0);
    }

    // A whole game with the keyboard alone, marks shown and hidden with M; a held Enter claims
    // the last cell and leaves the question to be answered.
    void keyboardGame()
    {
        startOwnGame();
        if (QTest::currentTestFailed())
            return;
        const auto keys = [&](const QStringList& names) {
            xdotool(QStringList{"key", "--clearmodifiers"} + names);
        };
        xdotool({"windowfocus", "--sync", mainWindow});
        keys({"space"}); // the first button: two players
        QVERIFY(shows(turnLabel, RGB(128, 255, 255)));
        keys({"Page_Down"}); // shows the cursor, claims nothing
        QTest::qWait(100);
        QCOMPARE(colorAt(screen(), origin + ballPixel(0)), RGB(255, 255, 255));
        for (int cell = 0; cell < 64; ++cell) {
            if (cell > 0)
                keys(keysToNext(cell - 1));
            const bool marked = cell == 1 || cell >= 62;
            if (cell == 2 || cell == 62)
                keys({"m"});
            if (cell == 63) {
                xdotool({"keydown", "Return"});
                xdotool({"keydown", "Return"}); // held: a repeat
                xdotool({"keyup", "Return"});
            } else {
                keys({cell % 2 ? "space" : "Return"});
            }
            const QPoint at = marked ? sidePixel(cell) : ballPixel(cell);
            QVERIFY2(shows(at, oracle::players[cell % 2].color), qPrintable(QStringLiteral("cell %1: ").arg(cell) + describe(at)));
            if (cell == 0) {
                const int before = markInk(screen(), origin, 0);
                keys({"m"});
                QVERIFY(QTest::qWaitFor([&] { return markInk(screen(), origin, 0) > 8; }, screenDeadline));
                keys({"M"});
                QVERIFY(QTest::qWaitFor([&] { return markInk(screen(), origin, 0) == 0; }, screenDeadline));
                QCOMPARE(before, 0);
                keys({"m"});
            }
            if (cell == 1)
                QVERIFY(QTest::qWaitFor([&] { return markInk(screen(), origin, 1) > 8; }, screenDeadline));
        }
        QVERIFY(QTest::qWaitFor([] { return korvelleWindows().size() == 2; }, windowDeadline)); // the question
        QTest::qWait(300);
        QCOMPARE(korvelleWindows().size(), 2); // the held Enter did not answer it
        const QString oldWindow = mainWindow;
        answer("Return"); // Yes
        findMainWindow(oldWindow);
        if (QTest::currentTestFailed())
            return;
        expectButtons();
        QVERIFY(closeThroughTheWindowSystem(mainWindow));
        QVERIFY(game.waitForFinished(10000));
        QCOMPARE(game.exitCode(), 0);
    }

    // One person, Blue, against the computer, Red, at Hard, both chosen from the menu bar: the
    // strength from the keyboard, the seat with the mouse, each menu item found on the screen.
    // One move is taken back and one is hinted on the way to the question.
    void aloneAgainstTheComputer()
    {
        startOwnGame();
        if (QTest::currentTestFailed())
            return;
        QList<Run> titles;
        QVERIFY(QTest::qWaitFor([&] { return (titles = menuTitles(screen())).size() == 4; }, screenDeadline)); // Game, View, Computer, Help
        const Run computer = titles[2];
        const QPoint computerTitle{computer.middle(), menuBar.center().y()};
        const QImage closed = screen();
        QImage shown;
        QList<Run> lines; // Computer Plays, Blue, Red, Green, Yellow, Strength, Beginner, Easy, Medium, Hard, Expert
        const auto menuShows = [&](int count) {
            return QTest::qWaitFor([&] {
                shown = screen();
                lines = menuLines(closed, shown, computer);
                return lines.size() == count;
            }, screenDeadline);
        };

        // The seats and the strengths lie under their headings, each a line of dark text. From the
        // keyboard the menu opens with its first item that can be chosen, Blue, highlighted, light
        // on dark: ten lines of dark text show.
        const QStringList menuKeys = qEnvironmentVariable("KORVELLE_MENU_KEYS", QStringLiteral("alt+c h")).split(' ');
        QCOMPARE(menuKeys.size(), 2);
        key(menuKeys[0]);
        QVERIFY(menuShows(10));
        key(menuKeys[1]);
        QVERIFY(menuShows(0));
        // From the title, nothing is highlighted: Red is the third line, under the heading and Blue.
        clickAt(computerTitle);
        QVERIFY(menuShows(11));
        clickAt({computer.middle(), lines[2].middle()});
        QVERIFY(menuShows(0));
        clickAt(computerTitle);
        QVERIFY(menuShows(11));
        // Red ticked, Hard chosen; the headings (lines 0 and 5), which Qt writes from the menu's
        // left edge, are no marks.
        QList<int> marked = markedLines(closed, shown, computer, lines);
        marked.removeIf([](int line) { return line == 0 || line == 5; });
        QCOMPARE(marked, (QList<int>{2, 9}));
        click({300, 380}); // off the menu, which closes, and off the buttons
        QVERIFY(menuShows(0));

        click(buttonMiddle(2));
        QVERIFY(shows(turnLabel, RGB(128, 255, 255)));
        // Where the controls can be read, their words are the catalogue's: the turn and the scores.
        const bool readsTexts = qEnvironmentVariableIsSet("KORVELLE_TEXTS");
        const auto score = [](const char* english, int lines) { return translated(english).replace("%1$d", QString::number(lines)); };
        const auto showsTexts = [](const QStringList& expected) {
            const QStringList texts = controlTexts();
            for (const QString& text : expected)
                if (!texts.contains(text))
                    return "\"" + text + "\" is not among the controls' texts: " + texts.join(" | ");
            return QString();
        };
        if (readsTexts) {
            const QString missing = showsTexts({translated("Blue's Turn"), score("Blue: %1$d", 0), score("Red: %1$d", 0)});
            QVERIFY2(missing.isEmpty(), qPrintable(missing));
        }
        std::array<int, 64> held = holders(screen()), now; // as Blue played, and as shown
        QCOMPARE(std::count(held.begin(), held.end(), -1), 64);
        const auto changed = [&] {
            QList<int> cells;
            for (int cell = 0; cell < 64; ++cell)
                if (now[cell] != held[cell])
                    cells.append(cell);
            return cells;
        };
        const auto changes = [&] {
            QString text;
            for (int cell : changed())
                text += QStringLiteral(" cell %1: %2 to %3;").arg(cell).arg(held[cell]).arg(now[cell]);
            return text + " turn label " + describe(turnLabel);
        };
        const auto blueToMove = [&] { return colorAt(screen(), origin + turnLabel) == oracle::players[0].color; };
        bool tookBack = false;
        int reply = -1; // the computer's last move
        for (int round = 0; round < 32; ++round) {
            const std::array<int, 64> before = held;
            QList<int> freeCells;
            for (int cell = 0; cell < 64; ++cell)
                if (held[cell] == -1)
                    freeCells.append(cell);
            // The first free cell; after the undo the last, as xdotool's press where the pointer
            // already is would wait for ever for it to move.
            int cell = round == 1 && tookBack ? freeCells.last() : freeCells.first();
            if (round == 3) {
                // H rings the cell the hint chose, a free one, and claims nothing; Enter claims it.
                const QImage unringed = screen();
                key("h");
                QList<int> ringed;
                QVERIFY(QTest::qWaitFor([&] { return !(ringed = ringedCells(unringed, screen())).isEmpty(); }, screenDeadline));
                QCOMPARE(ringed.size(), 1);
                cell = ringed.first();
                QCOMPARE(held[cell], -1);
                now = holders(screen());
                QVERIFY2(now == held && blueToMove(), qPrintable(changes()));
                key("Return");
            } else {
                click(cellMiddle(cell));
            }
            // Blue's ball, then the computer's in a free cell, and Blue is to move again; after
            // the computer's move that fills the board comes the question.
            held[cell] = 0;
            const bool full = round == 31;
            QVERIFY2(QTest::qWaitFor([&] {
                now = holders(screen());
                const QList<int> cells = changed();
                return cells.size() == 1 && held[cells[0]] == -1 && now[cells[0]] == 1 &&
                       (full ? korvelleWindows().size() == 2 : blueToMove());
            }, screenDeadline), qPrintable(QStringLiteral("Blue took cell %1;").arg(cell) + changes()));
            const int earlierReply = reply;
            for (int each = 0; each < 64; ++each)
                if (held[each] == -1 && now[each] == 1)
                    reply = each;
            held = now;
            // Against the computer the aids show: its reply carries the last move's ring, alone.
            const auto ringsTheLastMove = [&](int at) {
                QList<int> ringed;
                const bool shown = QTest::qWaitFor([&] { return (ringed = lastMoveCells(screen())) == QList<int>{at}; }, screenDeadline);
                if (!shown)
                    qWarning("the last move's ring is round cells %s, not cell %d", qPrintable(describeCells(ringed)), at);
                return shown;
            };
            if (!full)
                QVERIFY(ringsTheLastMove(reply));
            if (round == 28) {
                // And every line completed so far, by the test's own count, is drawn through.
                const QImage image = screen();
                int completed = 0;
                for (const auto& line : oracle::straightLines())
                    if (held[line[0]] >= 0 && std::all_of(line.begin(), line.end(), [&](int c) { return held[c] == held[line[0]]; })) {
                        ++completed;
                        QVERIFY2(strokeThrough(image, line, held[line[0]]),
                                 qPrintable(QStringLiteral("no stroke through the line from cell %1 to %2").arg(line[0]).arg(line[3])));
                    }
                QVERIFY(completed > 0);
            }
            if (round == 1 && !tookBack) {
                // Ctrl+Z takes back Blue's last move and the reply: both balls go, and the ring goes
                // back to the reply before.
                const std::array<int, 64> played = held;
                const int replayed = reply;
                key("ctrl+z");
                QVERIFY2(QTest::qWaitFor([&] {
                    now = holders(screen());
                    return now == before && blueToMove();
                }, screenDeadline), qPrintable(changes()));
                QVERIFY(ringsTheLastMove(earlierReply));
                // Redo plays both again at once, at the same cells (Ctrl+Y on Windows, Ctrl+Shift+Z
                // here); taken back again, the game goes on from there.
                key(underWine ? "ctrl+y" : "ctrl+shift+z");
                QVERIFY2(QTest::qWaitFor([&] {
                    now = holders(screen());
                    return now == played && blueToMove();
                }, screenDeadline), qPrintable("Redo:" + changes()));
                QVERIFY(ringsTheLastMove(replayed));
                key("ctrl+z");
                QVERIFY2(QTest::qWaitFor([&] {
                    now = holders(screen());
                    return now == before && blueToMove();
                }, screenDeadline), qPrintable(changes()));
                held = before;
                reply = earlierReply;
                tookBack = true;
                --round;
            }
        }
        QCOMPARE(std::count(held.begin(), held.end(), 0), 32);
        QCOMPARE(std::count(held.begin(), held.end(), 1), 32);
        if (readsTexts) {
            // Each score as the board has it, counted here, and the question in the same words.
            std::array<int, 2> lines{};
            for (const auto& line : oracle::straightLines())
                if (std::all_of(line.begin(), line.end(), [&](int cell) { return held[cell] == held[line[0]]; }))
                    ++lines[held[line[0]]];
            const QString missing =
                showsTexts({score("Blue: %1$d", lines[0]), score("Red: %1$d", lines[1]), translated("Play again?")});
            QVERIFY2(missing.isEmpty(), qPrintable(missing));
        }
        answer(underWine ? "n" : "Escape"); // No: the program ends, and with it the computer's seat
        QVERIFY(game.waitForFinished(10000));
        QCOMPARE(game.exitCode(), 0);
    }

    // A failed case ends its game, so that the next one starts clean and reports only its own.
    void cleanup()
    {
        if (QTest::currentTestFailed()) {
            // The screen as the failure left it, beside the test's log, for finding the cause.
            const QString picture = QStringLiteral("failed-%1-%2.png").arg(QTest::currentTestFunction()).arg(QCoreApplication::applicationPid());
            if (screen().save(picture))
                qInfo("the screen at the failure: %s", qPrintable(QDir::current().filePath(picture)));
            endTheGame();
        }
    }

    void cleanupTestCase() { endTheGame(); }
};

QTEST_MAIN(EndToEndTest)
#include "e2e_game.moc"
