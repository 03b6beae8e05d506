#pragma once
// Shared by the end-to-end tests: the real program on a real display, driven by xdotool and
// read back from the screen's own pixels.
#include "board/geometry.h"
#include "tests/oracles.h"
#include "toolkit/color.h"

#include <QGuiApplication>
#include <QImage>
#include <QList>
#include <QPixmap>
#include <QProcess>
#include <QRect>
#include <QScreen>
#include <QString>
#include <QStringList>
#include <QTest>

#include <functional>
#include <optional>

namespace driver {

inline QString xdotool(const QStringList& arguments)
{
    QProcess tool;
    tool.start("xdotool", arguments);
    tool.waitForFinished(10000);
    return QString::fromUtf8(tool.readAllStandardOutput()).trimmed();
}

// Moves the pointer to a place on the screen and presses and releases a button there.
inline void clickAt(QPoint onScreen, const QString& button = "1")
{
    xdotool({"mousemove", "--sync", QString::number(onScreen.x()), QString::number(onScreen.y()), "click", button});
}

// A window's place on the screen and its size, as xdotool reads them; none if it has none.
inline std::optional<QRect> windowGeometry(const QString& window)
{
    std::optional<int> x, y, width, height;
    for (const QString& line : xdotool({"getwindowgeometry", "--shell", window}).split('\n')) {
        const QString value = line.section('=', 1);
        if (line.startsWith("X="))
            x = value.toInt();
        if (line.startsWith("Y="))
            y = value.toInt();
        if (line.startsWith("WIDTH="))
            width = value.toInt();
        if (line.startsWith("HEIGHT="))
            height = value.toInt();
    }
    if (!x || !y || !width || !height)
        return std::nullopt;
    return QRect(*x, *y, *width, *height);
}

inline QImage screen() { return QGuiApplication::primaryScreen()->grabWindow(0).toImage(); }

inline tk::Color colorAt(const QImage& image, QPoint at)
{
    const QRgb rgb = image.pixel(at);
    return tk::RGB(qRed(rgb), qGreen(rgb), qBlue(rgb));
}

// How long a window may take to open: seconds, for a sanitized program on a busy machine.
inline constexpr int windowDeadline = 30000;
// How long a change may take to reach the screen: the program, the X server and Wine share the
// machine's two cores with the rest of the suite.
inline constexpr int screenDeadline = 20000;

// Waits for the screen to show a colour at a place on it.
inline bool showsOnScreen(QPoint onScreen, tk::Color color, int timeout = screenDeadline)
{
    return QTest::qWaitFor([&] { return colorAt(screen(), onScreen) == color; }, timeout);
}

inline QString describe(const QImage& image, QPoint at)
{
    const tk::Color c = colorAt(image, at);
    return QStringLiteral("(%1, %2) shows RGB(%3, %4, %5)")
        .arg(at.x()).arg(at.y()).arg(tk::RedOf(c)).arg(tk::GreenOf(c)).arg(tk::BlueOf(c));
}

// Black, or nearly: text, the board's lines, the cursor's ring; not a highlight, nor grey.
inline bool dark(QRgb c) { return qRed(c) < 100 && qGreen(c) < 100 && qBlue(c) < 100; }

// Dark, and drawn since `before`: not whatever lay there already.
inline bool newInk(const QImage& before, const QImage& image, QPoint at)
{
    return dark(image.pixel(at)) && image.pixel(at) != before.pixel(at);
}

struct Run {
    int first, last;
    int middle() const { return (first + last) / 2; }
};

// The runs of places from `from` to `to` that hold ink, those at most `gap` apart joined into
// one: the titles of a menu bar, the lines of a menu.
inline QList<Run> inkRuns(int from, int to, int gap, const std::function<bool(int)>& inked)
{
    QList<Run> runs;
    for (int at = from; at <= to; ++at)
        if (inked(at)) {
            if (!runs.isEmpty() && at - runs.last().last <= gap)
                runs.last().last = at;
            else
                runs.append({at, at});
        }
    return runs;
}

inline QPoint cellMiddle(int cell)
{
    const board::Point middle = board::cellMiddle(cell);
    return {middle.x, middle.y};
}

// A pixel of the cell's ball clear of its outline and of the front-right edge (x = 110).
inline QPoint ballPixel(int cell) { return cellMiddle(cell) - QPoint(2, 3); }

// A pixel of the ball beside its mark, clear of the front edges.
inline QPoint sidePixel(int cell) { return cellMiddle(cell) + QPoint(8, -3); }

// Dark pixels well inside the cell's ball: the strokes of its mark, if it shows one.
inline int markInk(const QImage& image, QPoint origin, int cell)
{
    const QPoint middle = origin + cellMiddle(cell) - QPoint(1, 4);
    int dark = 0;
    for (int dy = -6; dy <= 4; ++dy)
        for (int dx = -6; dx <= 4; ++dx) {
            const tk::Color c = colorAt(image, middle + QPoint(dx, dy));
            dark += tk::RedOf(c) + tk::GreenOf(c) + tk::BlueOf(c) < 200;
        }
    return dark;
}

// The keys that take the keyboard's cursor from a cell to the next in reading order.
inline QStringList keysToNext(int cell)
{
    if (cell % 4 < 3)
        return {"Right"};
    if (cell / 4 % 4 < 3)
        return {"Down", "Left", "Left", "Left"};
    return {"Page_Down", "Up", "Up", "Up", "Left", "Left", "Left"};
}

inline const QPoint turnLabel{190, 280};

// Plays all 64 cells in order on the window whose client area is at origin, the players taking
// turns from Blue, every third press by the right button: each ball must show its mover's
// colour, and the turn label, until the last move, the next player's.
inline void playWholeGame(QPoint origin, int players)
{
    for (int cell = 0; cell < 64; ++cell) {
        const int mover = cell % players;
        clickAt(origin + cellMiddle(cell), cell % 3 == 2 ? "3" : "1");
        QVERIFY2(showsOnScreen(origin + ballPixel(cell), oracle::players[mover].color),
                 qPrintable(QStringLiteral("cell %1: ").arg(cell) + describe(screen(), origin + ballPixel(cell))));
        if (cell < 63)
            QVERIFY2(showsOnScreen(origin + turnLabel, oracle::players[(mover + 1) % players].color),
                     qPrintable(describe(screen(), origin + turnLabel)));
    }
}

// Where the player-count buttons show their faces, left to right.
inline const QPoint buttonFaces[] = {{54, 204}, {154, 204}, {254, 204}};
inline QPoint buttonMiddle(int players) { return {100 * players - 110, 216}; }

} // namespace driver
