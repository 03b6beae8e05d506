// Starting without a display says so in one line, instead of Qt's abort and advice.
#include <QDir>
#include <QProcess>
#include <QTest>

class StartTest : public QObject {
    Q_OBJECT
private slots:
    void withoutADisplay_data()
    {
        QTest::addColumn<QString>("display");
        QTest::addColumn<QString>("report");
        QTest::newRow("DISPLAY not set") << QString() << "korvelle: cannot start: no display to open (DISPLAY is not set)\n";
        QTest::newRow("no X server there") << ":77" << "korvelle: cannot start: could not connect to display :77\n";
    }
    void withoutADisplay()
    {
        QFETCH(QString, display);
        QFETCH(QString, report);
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        for (const char* name : {"DISPLAY", "WAYLAND_DISPLAY", "QT_QPA_PLATFORM"})
            environment.remove(name);
        if (!display.isEmpty())
            environment.insert("DISPLAY", display);
        environment.insert("XDG_RUNTIME_DIR", QDir::tempPath());
        QProcess game;
        game.setProcessEnvironment(environment);
        game.start(qEnvironmentVariable("KORVELLE_BINARY"), {});
        QVERIFY(game.waitForFinished(20000));
        QCOMPARE(game.exitStatus(), QProcess::NormalExit);
        QCOMPARE(game.exitCode(), 1);
        QCOMPARE(QString::fromUtf8(game.readAllStandardError()), report);
    }
};

QTEST_MAIN(StartTest)
#include "start_test.moc"
