// The window zoomed, on Qt's offscreen platform: at 200 % on a screen of ratio 1 it is pixel
// for pixel the same game drawn with QT_SCALE_FACTOR=2, which a second run of this program
// draws; each step's frame, keys and presses; and the steps the screen's work area holds.
#include "support.h"
#include "tests/pictures.h"
#include "tests/seen_lines.h"
#include "toolkit/appearance.h"

#include <QApplication>
#include <QDialog>
#include <QLabel>
#include <QScrollArea>
#include <QMenuBar>
#include <QProcess>
#include <QScreen>
#include <QTemporaryDir>

#include <cmath>
#include <functional>
#include <memory>

namespace {

constexpr int steps[] = {100, 125, 150, 200, 250, 300}; // percent, as the View menu goes

const char* const referenceVariable = "KORVELLE_ZOOM_REFERENCE";
const char* const darkVariable = "KORVELLE_ZOOM_DARK"; // the reference drawn on a dark desktop

// What a dark desktop theme hands Qt, which with no portal to ask makes the appearance dark.
void useADarkDesktop() { QApplication::setPalette(QPalette(QColor(53, 53, 53), QColor(53, 53, 53))); }

double factorOf(const Form1& form) { return form.Zoom() / 100.0; }

// A press at a logical place of the client area, where the window's zoom shows it.
void pressAt(const Form1& form, QPointF logical)
{
    const double zoom = factorOf(form);
    support::press(form, QPoint(int(std::lround(logical.x() * zoom)), int(std::lround(logical.y() * zoom))));
}

// The pictures the two runs compare: the start, its first button focused, then a game of three
// with balls, marks, scores and the keyboard's cursor.
void pictureTheGame(Form1& form, const std::function<void(const QString&)>& take)
{
    QWidget* window = tk::qtWidget(form);
    window->activateWindow();
    if (!QTest::qWaitForWindowActive(window)) // the focus frame shows only in an active window
        qWarning("zoom_test: the window did not become active; its pictures will differ");
    QTest::keyClick(window, Qt::Key_Tab); // the focus frame, on the second button
    take("start");
    form.Players_Click(3);
    for (int cell : {0, 5, 21, 42, 63, 17})
        pressAt(form, support::cellMiddle(cell));
    QTest::keyClick(window, Qt::Key_M);
    QTest::keyClick(window, Qt::Key_Right);
    take("game");
}

// The run that draws the pictures at the density, into the folder the variable names.
int writeReference(int argc, char** argv)
{
    QApplication application(argc, argv);
    tk::OnEnd([] {});
    if (qEnvironmentVariableIsSet(darkVariable))
        useADarkDesktop();
    const QString folder = qEnvironmentVariable(referenceVariable);
    auto form = std::make_unique<Form1>();
    form->Show();
    bool saved = true;
    pictureTheGame(*form, [&](const QString& name) { saved = saved && support::grab(*form).save(folder + "/" + name + ".png"); });
    return saved ? 0 : 1;
}

// The window's size at a zoom, its menu bar's height above the client area.
QSize expectedSize(double zoom, int bar) { return {int(std::lround(384 * zoom)), int(std::lround(408 * zoom)) + bar}; }

// Whether the window with its frame fits the work area of its screen at a zoom.
bool fits(QWidget* window, double zoom, int bar)
{
    const QSize frame = window->frameGeometry().size() - window->size();
    const QSize outer = expectedSize(zoom, bar) + frame;
    const QRect room = window->screen()->availableGeometry();
    return outer.width() <= room.width() && outer.height() <= room.height();
}

// A form that only records where presses land, in logical pixels.
class Probe final : public tk::Form {
public:
    Probe() : tk::Form({.Caption = "Probe", .ClientWidth = 384, .ClientHeight = 408}) {}
    void Form_MouseDown(std::int16_t, std::int16_t, float X, float Y) override { at = {X, Y}; }
    QPointF at{-1, -1};
};

void zoomTo(tk::Form& form, int percent)
{
    form.ActualSize();
    while (form.Zoom() < percent) {
        const int was = form.Zoom();
        form.ZoomIn();
        if (form.Zoom() == was)
            return; // the screen holds no more
    }
}

} // namespace

class ZoomTest : public QObject {
    Q_OBJECT

private slots:
    void initTestCase()
    {
        tk::OnEnd([] {});
        tk::AnswerMsgBoxWith([](const std::string&, int, const std::string&) { return tk::vbNo; });
    }

    // The oracle: the same window on a screen of twice the density, drawn by Qt itself, in the
    // light appearance and in the dark one.
    void twoHundredPercentIsTwiceTheDensity_data()
    {
        QTest::addColumn<bool>("dark");
        QTest::newRow("light") << false;
        QTest::newRow("dark") << true;
    }
    void twoHundredPercentIsTwiceTheDensity()
    {
        QFETCH(bool, dark);
        const QPalette desktop = QApplication::palette();
        if (dark)
            useADarkDesktop();
        QTemporaryDir folder;
        QVERIFY(folder.isValid());
        QProcess reference;
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        environment.insert("QT_SCALE_FACTOR", "2");
        environment.insert(referenceVariable, folder.path());
        if (dark)
            environment.insert(darkVariable, "1");
        reference.setProcessEnvironment(environment);
        reference.setProcessChannelMode(QProcess::ForwardedChannels);
        reference.start(QCoreApplication::applicationFilePath(), {});
        QVERIFY(reference.waitForFinished(60000));
        QCOMPARE(reference.exitCode(), 0);

        auto form = std::make_unique<Form1>();
        form->Show();
        zoomTo(*form, 200);
        QCOMPARE(form->Zoom(), 200);
        pictureTheGame(*form, [&](const QString& name) {
            const QImage density = QImage(folder.filePath(name + ".png")).convertToFormat(QImage::Format_RGB32);
            const QImage zoomed = support::grab(*form);
            QCOMPARE(zoomed.size(), QSize(768, 816));
            const QString found = pictures::differences(zoomed, density);
            QVERIFY2(found.isEmpty(), qPrintable(name + ": " + found));
            const tk::Color ground = tk::appearances[std::size_t(tk::Role::ground)].dark;
            if (dark) // the dark ground, not the light one
                QCOMPARE(zoomed.pixel(300, 700), qRgb(tk::RedOf(ground), tk::GreenOf(ground), tk::BlueOf(ground)));
        });
        form.reset();
        QApplication::setPalette(desktop);
    }

    // Each key a player zooms by, in turn, and the window it gives: the client area at the step,
    // the menu bar at its own height across it.
    void keysStepThroughTheZoom()
    {
        struct Press {
            Qt::Key key;
            Qt::KeyboardModifiers modifiers;
            int zoom; // percent after it
        };
        const Press presses[] = {
            {Qt::Key_Plus, Qt::ControlModifier, 125},
            {Qt::Key_Equal, Qt::ControlModifier, 150},
            {Qt::Key_Plus, Qt::ControlModifier | Qt::KeypadModifier, 200},
            {Qt::Key_Plus, Qt::ControlModifier, 250},
            {Qt::Key_Plus, Qt::ControlModifier, 300},
            {Qt::Key_Plus, Qt::ControlModifier, 300}, // the last step
            {Qt::Key_Minus, Qt::ControlModifier, 250},
            {Qt::Key_Minus, Qt::ControlModifier | Qt::KeypadModifier, 200},
            {Qt::Key_0, Qt::ControlModifier, 100},
            {Qt::Key_Minus, Qt::ControlModifier, 100}, // the first step
            {Qt::Key_Plus, Qt::ControlModifier, 125},
            {Qt::Key_0, Qt::ControlModifier | Qt::KeypadModifier, 100},
            {Qt::Key_Plus, Qt::NoModifier, 100}, // not a shortcut
        };
        Form1 form;
        form.Show();
        QWidget* window = tk::qtWidget(form);
        if (!QTest::qWaitForWindowActive(window)) // the focus frame shows only in an active window
        qWarning("zoom_test: the window did not become active; its pictures will differ");
        const int bar = tk::qtClientOrigin(form).y();
        QVERIFY(bar > 0);
        QVERIFY2(fits(window, 3, bar), "the screen holds every step");
        QCOMPARE(window->size(), expectedSize(1, bar));
        for (const Press& press : presses) {
            QTest::keyClick(window, press.key, press.modifiers);
            QCOMPARE(form.Zoom(), press.zoom);
            QCOMPARE(window->size(), expectedSize(press.zoom / 100.0, bar));
            const QRect menus = window->findChild<QMenuBar*>()->geometry();
            QCOMPARE(menus, QRect(0, 0, window->width(), bar));
        }
    }

    // However small the screen, the steps stop at the last the work area holds.
    void theWorkAreaLimitsTheSteps()
    {
        Form1 form;
        form.Show();
        QWidget* window = tk::qtWidget(form);
        QVERIFY(QTest::qWaitForWindowExposed(window));
        const int bar = tk::qtClientOrigin(form).y();
        int largest = 100;
        for (int step : steps)
            if (fits(window, step / 100.0, bar))
                largest = step;
        for (int step = 0; step < 6; ++step)
            form.ZoomIn();
        QCOMPARE(form.Zoom(), largest);
        QVERIFY(fits(window, factorOf(form), bar));
    }

    // A press lands on the whole logical pixel nearest where it is made, at every step, all
    // across the client area.
    void pressesLandOnTheirLogicalPixels_data()
    {
        QTest::addColumn<int>("zoom");
        for (int step : steps)
            QTest::addRow("%d %%", step) << step;
    }
    void pressesLandOnTheirLogicalPixels()
    {
        QFETCH(int, zoom);
        Probe probe;
        probe.Show();
        zoomTo(probe, zoom);
        QCOMPARE(probe.Zoom(), zoom);
        QWidget* window = tk::qtWidget(probe);
        const double z = zoom / 100.0;
        const auto check = [&](int x, int y) {
            if (x == 0 && y == 0)
                return; // QTest's null place: the window's middle
            QTest::mousePress(window, Qt::LeftButton, {}, QPoint(x, y) + tk::qtClientOrigin(probe));
            const QPointF nearest(std::floor(x / z + 0.5), std::floor(y / z + 0.5));
            QVERIFY2(probe.at == nearest, qPrintable(QStringLiteral("device (%1, %2) at %3 %: logical (%4, %5)")
                                                        .arg(x).arg(y).arg(zoom).arg(probe.at.x()).arg(probe.at.y())));
        };
        for (int x = 0; x < window->width(); ++x)
            check(x, (x * 7) % window->height() / 2);
        for (int y = 0; y < window->height() - tk::qtClientOrigin(probe).y(); ++y)
            check((y * 5) % window->width(), y);
    }

    // At every step a press at each cell's middle, where the zoom shows it, claims that cell.
    void pressesClaimTheirCells_data() { pressesLandOnTheirLogicalPixels_data(); }
    void pressesClaimTheirCells()
    {
        QFETCH(int, zoom);
        Form1 form;
        support::startGame(form, 4);
        zoomTo(form, zoom);
        QCOMPARE(form.Zoom(), zoom);
        for (int cell = 0; cell < 63; ++cell) {
            pressAt(form, support::cellMiddle(cell));
            QVERIFY2(form.Ball(cell).Visible(), qPrintable(QStringLiteral("cell %1 at %2 %").arg(cell).arg(zoom)));
            QCOMPARE(form.Ball(cell).BackColor(), oracle::players[cell % 4].color);
        }
    }

    // How to Play opens at the zoom of the window it explains: at 200 % its words are twice the
    // size and its picture's panels twice the pixels, the five kinds of line still to be seen.
    void theGuideTakesTheZoom()
    {
        tk::AnswerMsgBoxWith(nullptr); // the guide itself, not an answer in its place
        Form1 form;
        form.Show();
        struct Seen {
            double words = 0;
            QSize panel;
            QStringList kinds;
        };
        const auto look = [&] {
            Seen seen;
            support::whileOpen([&] { support::trigger(form, form.HowToPlayItem()); }, [&](QDialog& box) {
                seen.words = QFontInfo(box.font()).pixelSize();
                QWidget* content = box.findChild<QScrollArea*>()->widget();
                for (QWidget* child : content->findChildren<QWidget*>())
                    if (!child->accessibleName().isEmpty() && seen.panel.isEmpty())
                        seen.panel = child->size(); // the first panel, named by its caption
                seen.kinds = seen::kindsSeen(content->grab().toImage());
            });
            return seen;
        };
        const Seen actual = look();
        zoomTo(form, 200);
        QCOMPARE(form.Zoom(), 200);
        const Seen twice = look();
        QVERIFY(!actual.panel.isEmpty());
        QCOMPARE(twice.panel, actual.panel * 2);
        QVERIFY2(std::abs(twice.words - 2 * actual.words) <= 1,
                 qPrintable(QStringLiteral("words of %1 pixels at 200 %, %2 at 100 %").arg(twice.words).arg(actual.words)));
        QCOMPARE(twice.kinds, seen::fiveKinds);
        form.ActualSize();
        tk::AnswerMsgBoxWith([](const std::string&, int, const std::string&) { return tk::vbNo; });
    }

    // The zoom outlives "Play again?": the window made afresh has it, until Actual Size.
    void theZoomOutlivesAYes()
    {
        tk::AnswerMsgBoxWith([](const std::string&, int, const std::string&) { return tk::vbYes; });
        Form1 form;
        support::startGame(form, 2);
        zoomTo(form, 150);
        QWidget* before = tk::qtWidget(form);
        const int bar = tk::qtClientOrigin(form).y();
        support::setBoard(form, "BBBB|RRRR|BBBB|RRRR  RRRR|BBBB|RRRR|BBBB  BBBB|RRRR|BBBB|RRRR  RRRR|BBBB|RRRR|BBB.");
        pressAt(form, support::cellMiddle(63));
        QWidget* after = tk::qtWidget(form);
        QVERIFY(after && after != before);
        QCOMPARE(form.Zoom(), 150);
        QCOMPARE(after->size(), expectedSize(1.5, bar));
        form.ActualSize();
        QCOMPARE(after->size(), expectedSize(1, bar));
        tk::AnswerMsgBoxWith([](const std::string&, int, const std::string&) { return tk::vbNo; });
    }
};

int main(int argc, char** argv)
{
    if (qEnvironmentVariableIsSet(referenceVariable))
        return writeReference(argc, argv);
    QApplication application(argc, argv);
    ZoomTest test;
    return QTest::qExec(&test, argc, argv);
}

#include "zoom_test.moc"
