// The Windows program's appearance under Wine, read from the screen: dark where apps are not to
// use the light theme (AppsUseLightTheme = 0) from its first frame, light again once the value
// changes and the settings' change is broadcast (Wine's `reg add` broadcasts nothing, so the test
// does, with setting_change.exe), and high contrast in the system's colours through the test's
// seam (Wine answers high contrast off). Runs inside tests/with-xvfb and tests/with-wine.
// Usage: wine_appearance_test KORVELLE.EXE SETTING_CHANGE.EXE
#include "tests/screen_driver.h"
#include "toolkit/appearance.h"

#include <QProcessEnvironment>
#include <QTest>

using namespace driver;

namespace {

QString game, settingChange;
const QString personalize = QStringLiteral("HKCU\\Software\\Microsoft\\Windows\\CurrentVersion\\Themes\\Personalize");
constexpr QPoint corner{383, 407}; // the client area's far corner, its ground
constexpr QPoint grid{150, 10};    // on the top plane's back edge

tk::Color roleColor(tk::Role role, const tk::AppearanceAsked& asked) { return tk::appearanceColor(role, asked); }

void wine(const QStringList& arguments)
{
    QProcess run;
    run.start("wine", arguments);
    QVERIFY(run.waitForFinished(60000));
    QCOMPARE(run.exitCode(), 0);
}

void appsUseLightTheme(int light)
{
    wine({"reg", "add", personalize, "/v", "AppsUseLightTheme", "/t", "REG_DWORD", "/d", QString::number(light), "/f"});
}

// The game's window and its client area's top left on the screen, once it shows.
struct Started {
    std::unique_ptr<QProcess> process;
    QPoint origin;
};
Started start(const QString& highContrast = {})
{
    Started started{std::make_unique<QProcess>(), {}};
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    if (!highContrast.isEmpty())
        environment.insert("KORVELLE_TEST_HIGH_CONTRAST", highContrast);
    started.process->setProcessEnvironment(environment);
    started.process->start("wine", {game});
    QString window;
    (void)QTest::qWaitFor([&] { return !(window = xdotool({"search", "--onlyvisible", "--name", "^Korvelle$"})).isEmpty(); },
                    windowDeadline);
    if (window.isEmpty())
        return started;
    if (const std::optional<QRect> place = windowGeometry(window.section('\n', 0, 0)))
        started.origin = {place->x(), place->bottom() + 1 - 408}; // the bar above the client area
    return started;
}

void stop(Started& started)
{
    started.process->kill();
    started.process->waitForFinished(20000);
    QProcess::execute("wineserver", {"-w"});
}

} // namespace

class WineAppearanceTest : public QObject {
    Q_OBJECT

private slots:
    // Dark from the first frame, and light again as the setting changes while a game runs.
    void darkAppsFollowTheSetting()
    {
        appsUseLightTheme(0);
        Started started = start();
        QVERIFY2(!started.origin.isNull(), "the game's window did not show");
        const tk::Color dark = roleColor(tk::Role::ground, {tk::Appearance::dark});
        QVERIFY2(showsOnScreen(started.origin + corner, dark), qPrintable(describe(screen(), started.origin + corner)));
        clickAt(started.origin + buttonMiddle(2));
        QVERIFY2(showsOnScreen(started.origin + grid, roleColor(tk::Role::grid, {tk::Appearance::dark})),
                 qPrintable(describe(screen(), started.origin + grid)));
        clickAt(started.origin + cellMiddle(0));
        QVERIFY(showsOnScreen(started.origin + ballPixel(0), oracle::players[0].color));

        appsUseLightTheme(1);
        wine({settingChange});
        QVERIFY2(showsOnScreen(started.origin + corner, tk::WindowBackground), qPrintable(describe(screen(), started.origin + corner)));
        QVERIFY(showsOnScreen(started.origin + grid, tk::WindowText));
        QVERIFY(showsOnScreen(started.origin + ballPixel(0), oracle::players[0].color));
        stop(started);
    }

    // High contrast in the system's colours, through the seam: its ground and its words for the grid.
    void highContrastInTheSystemsColours()
    {
        Started started = start("000040,FFFF00,00FF00");
        QVERIFY2(!started.origin.isNull(), "the game's window did not show");
        QVERIFY2(showsOnScreen(started.origin + corner, tk::RGB(0, 0, 64)), qPrintable(describe(screen(), started.origin + corner)));
        clickAt(started.origin + buttonMiddle(2));
        QVERIFY2(showsOnScreen(started.origin + grid, tk::RGB(255, 255, 0)), qPrintable(describe(screen(), started.origin + grid)));
        stop(started);
    }
};

int main(int argc, char** argv)
{
    QGuiApplication application(argc, argv);
    if (argc < 3) {
        std::fprintf(stderr, "usage: wine_appearance_test KORVELLE.EXE SETTING_CHANGE.EXE\n");
        return 2;
    }
    game = argv[1];
    settingChange = argv[2];
    WineAppearanceTest test;
    char* own[] = {argv[0]};
    return QTest::qExec(&test, 1, own);
}

#include "wine_appearance_test.moc"
