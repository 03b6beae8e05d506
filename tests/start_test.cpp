// Starting without a display says so in one line, instead of Qt's abort and advice; once
// started, Qt's own reports are left alone.
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>
#include <QTest>

namespace {

// A display number that no X server holds: neither its socket nor its lock file exists.
QString unusedDisplay()
{
    for (int n = 1000;; ++n)
        if (!QFile::exists(QStringLiteral("/tmp/.X11-unix/X%1").arg(n)) &&
            !QFile::exists(QStringLiteral("/tmp/.X%1-lock").arg(n)))
            return QStringLiteral(":%1").arg(n);
}

struct Run {
    int exitCode;
    QProcess::ExitStatus exitStatus;
    QStringList errors;
};

Run run(const QString& program, const QMap<QString, QString>& settings)
{
    QTemporaryDir runtime; // private, 0700
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    for (const char* name : {"DISPLAY", "WAYLAND_DISPLAY", "QT_QPA_PLATFORM", "QT_DEBUG_PLUGINS"})
        environment.remove(name);
    environment.insert("XDG_RUNTIME_DIR", runtime.path());
    for (auto it = settings.begin(); it != settings.end(); ++it)
        environment.insert(it.key(), it.value());
    QProcess process;
    process.setProcessEnvironment(environment);
    process.start(program, {});
    if (!process.waitForFinished(20000))
        qFatal("%s did not end", qPrintable(program));
    return {process.exitCode(), process.exitStatus(),
            QString::fromUtf8(process.readAllStandardError()).split('\n', Qt::SkipEmptyParts)};
}

} // namespace

class StartTest : public QObject {
    Q_OBJECT
private slots:
    void withoutADisplay_data()
    {
        QTest::addColumn<QString>("display");
        QTest::addColumn<QString>("report");
        QTest::newRow("DISPLAY not set") << QString() << "korvelle: cannot start: no display to open (DISPLAY is not set)";
        const QString nobody = unusedDisplay();
        QTest::newRow("no X server there") << nobody << "korvelle: cannot start: could not connect to display " + nobody;
    }
    void withoutADisplay()
    {
        QFETCH(QString, display);
        QFETCH(QString, report);
        QMap<QString, QString> settings;
        if (!display.isEmpty())
            settings.insert("DISPLAY", display);
        const Run game = run(qEnvironmentVariable("KORVELLE_BINARY"), settings);
        QCOMPARE(game.exitStatus, QProcess::NormalExit);
        QCOMPARE(game.exitCode, 1);
        QCOMPARE(game.errors, QStringList{report});
    }

    // Qt's debug output while it looks for a display is the person's to read, and the one
    // line at the end still says why the start failed.
    void debugOutputPassesThrough()
    {
        const QString nobody = unusedDisplay();
        const Run game = run(qEnvironmentVariable("KORVELLE_BINARY"), {{"DISPLAY", nobody}, {"QT_DEBUG_PLUGINS", "1"}});
        QCOMPARE(game.exitCode, 1);
        QVERIFY2(game.errors.size() > 5, qPrintable(game.errors.join('\n')));
        QVERIFY(game.errors.filter("xcb").size() > 1);
        QCOMPARE(game.errors.last(), "korvelle: cannot start: could not connect to display " + nobody);
    }

    // A fatal error after start-up is Qt's own: it aborts, with its message, and is not
    // reported as a failure to start.
    void laterFatalErrorsAreQtsOwn()
    {
        const Run probe = run(QCoreApplication::applicationDirPath() + "/fatal_probe", {{"QT_QPA_PLATFORM", "offscreen"}});
        QCOMPARE(probe.exitStatus, QProcess::CrashExit);
        QVERIFY2(probe.errors.contains("a failure after start-up"), qPrintable(probe.errors.join('\n')));
        QVERIFY(probe.errors.filter("cannot start").isEmpty());
    }
};

QTEST_MAIN(StartTest)
#include "start_test.moc"
