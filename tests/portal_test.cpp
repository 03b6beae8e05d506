// The window follows the desktop portal's appearance settings on Qt's offscreen platform, in a
// private D-Bus session (tests/with-dbus) with a portal of the tests' own (portal_service):
// dark from its first frame once the portal has answered the program's start, then switched
// while a game runs to light, to GNOME's high contrast and to the portal's own contrast, and
// back to no preference, where the palette's light says light. The menu bar, its menus and the
// message boxes take the same appearance.
#include "support.h"
#include "toolkit/appearance.h"
#include "toolkit/platform.h"
#include "toolkit/qt/appearance.h"

#include <QApplication>
#include <QMenu>
#include <QMenuBar>
#include <QProcess>
#include <QTimer>

#include <memory>

namespace {

constexpr QPoint grid{150, 10};   // on the top plane's back edge, clear of the balls
constexpr QPoint edge{10, 200};   // on the cube's left edge
constexpr QPoint ground{383, 407}; // the client area's far corner

tk::Color groundOf(tk::Appearance appearance) { return tk::appearanceColor(tk::Role::ground, {appearance}); }

QString at(const Form1& form, QPoint where) { return support::colorName(support::pixel(support::grab(form), where.x(), where.y())); }

} // namespace

class PortalTest : public QObject {
    Q_OBJECT
    QProcess portal;
    std::unique_ptr<Form1> form;

    // Changes one setting and waits until the portal has signalled it.
    void set(const char* space, const char* key, const char* type, const char* value)
    {
        portal.write(QByteArray(space) + ' ' + key + ' ' + type + ' ' + value + '\n');
        QVERIFY(portal.waitForReadyRead(20000));
        QCOMPARE(portal.readLine().trimmed(), QByteArray("done"));
    }

private slots:
    void initTestCase()
    {
        if (qEnvironmentVariableIsEmpty("DBUS_SESSION_BUS_ADDRESS"))
            QSKIP("no private session bus: run under tests/with-dbus");
        tk::OnEnd([] {});
        portal.start(QStringLiteral(KORVELLE_PORTAL_SERVICE), {"org.freedesktop.appearance", "color-scheme", "u", "1"});
        QVERIFY(portal.waitForReadyRead(20000));
        QCOMPARE(portal.readLine().trimmed(), QByteArray("ready"));
        tk::qt::askTheDesktop(); // as the program does as it starts, before its window
        QTRY_VERIFY_WITH_TIMEOUT(tk::platform::appearanceAsked().appearance == tk::Appearance::dark, 20000);
    }
    void cleanupTestCase()
    {
        form.reset();
        portal.closeWriteChannel();
        if (!portal.waitForFinished(20000))
            portal.kill();
    }

    // The portal's dark, answered before the window is made, shows in its first frame: its
    // ground, grid and edges, and the bar, its menus and a message box in the same dark, their
    // words readable.
    void darkFromThePortal()
    {
        form = std::make_unique<Form1>();
        support::startGame(*form, 2);
        QCOMPARE(at(*form, ground), support::colorName(groundOf(tk::Appearance::dark)));
        QCOMPARE(at(*form, grid), support::colorName(tk::appearanceColor(tk::Role::grid, {tk::Appearance::dark})));
        QCOMPARE(at(*form, edge), support::colorName(tk::appearanceColor(tk::Role::edges, {tk::Appearance::dark})));
        auto* bar = tk::qtWidget(*form)->findChild<QMenuBar*>();
        const QImage picture = bar->grab().toImage();
        const tk::Color barGround = support::pixel(picture, picture.width() - 2, picture.height() / 2);
        QCOMPARE(support::colorName(barGround), support::colorName(groundOf(tk::Appearance::dark)));
        for (QAction* title : bar->actions()) {
            const double words = support::wordsContrast(picture, bar->actionGeometry(title), barGround);
            QVERIFY2(words >= 4.5, qPrintable(QStringLiteral("%1: %2 to 1").arg(title->text()).arg(words)));
        }
        const auto nameOf = [](const QColor& c) { return support::colorName(tk::RGB(c.red(), c.green(), c.blue())); };
        for (QAction* title : bar->actions())
            QCOMPARE(nameOf(title->menu()->palette().color(QPalette::Window)), support::colorName(groundOf(tk::Appearance::dark)));
        QColor boxGround;
        QTimer::singleShot(0, [&] {
            if (QWidget* box = QApplication::activeModalWidget()) {
                boxGround = box->palette().color(QPalette::Window);
                box->close();
            }
        });
        tk::MsgBox("Korvelle 1.1.0", tk::vbOKOnly, "About Korvelle");
        QCOMPARE(nameOf(boxGround), support::colorName(groundOf(tk::Appearance::dark)));
    }

    // Switched while a game runs, the board shows each appearance whole; the balls keep their
    // owners' colours; high contrast shows their initials.
    void switchedWhileAGameRuns()
    {
        support::pressCell(*form, 0);
        support::pressCell(*form, 1);
        const QPoint blue = support::cellMiddle(0) + QPoint(-6, 0), red = support::cellMiddle(1) + QPoint(-6, 0);
        set("org.freedesktop.appearance", "color-scheme", "u", "2");
        QTRY_COMPARE_WITH_TIMEOUT(at(*form, ground), support::colorName(tk::WindowBackground), 20000);
        QCOMPARE(at(*form, grid), support::colorName(tk::WindowText));
        QCOMPARE(at(*form, blue), support::colorName(oracle::players[0].color));
        QCOMPARE(at(*form, red), support::colorName(oracle::players[1].color));
        QCOMPARE(form->Ball(0).Caption(), std::string());

        set("org.gnome.desktop.a11y.interface", "high-contrast", "b", "true");
        QTRY_COMPARE_WITH_TIMEOUT(at(*form, ground), support::colorName(groundOf(tk::Appearance::highContrast)), 20000);
        QCOMPARE(at(*form, grid), support::colorName(tk::appearanceColor(tk::Role::grid, {tk::Appearance::highContrast})));
        QCOMPARE(at(*form, blue), support::colorName(oracle::players[0].color));
        QCOMPARE(form->Ball(0).Caption(), std::string("B"));
        QCOMPARE(form->Ball(1).Caption(), std::string("R"));

        set("org.freedesktop.appearance", "contrast", "u", "1");
        set("org.gnome.desktop.a11y.interface", "high-contrast", "b", "false");
        QTest::qWait(100); // nothing to wait for: it stays high contrast
        QCOMPARE(at(*form, ground), support::colorName(groundOf(tk::Appearance::highContrast)));

        set("org.freedesktop.appearance", "contrast", "u", "0");
        set("org.freedesktop.appearance", "color-scheme", "u", "0");
        QTRY_COMPARE_WITH_TIMEOUT(at(*form, ground), support::colorName(tk::WindowBackground), 20000);
        QCOMPARE(at(*form, red), support::colorName(oracle::players[1].color));
    }
};

QTEST_MAIN(PortalTest)
#include "portal_test.moc"
