// Every way to leave the program ends it with status 0 and nothing on standard error.
#include <QProcess>
#include <QTemporaryDir>
#include <QTest>

// The probe runs as a process of its own, because leaving ends the whole process and its status
// can only be read from outside.
class LeaveTest : public QObject {
    Q_OBJECT
private slots:
    void leave_data()
    {
        QTest::addColumn<QString>("how");
        // These names must match those in leave_probe's main, which ends with status 2 on an
        // unknown one.
        for (const char* how : {"close-before-setup", "close-mid-game", "close-while-asking", "yes-then-close",
                                "enter", "no", "escape", "close-the-question"})
            QTest::newRow(how) << how;
    }
    void leave()
    {
        QFETCH(QString, how);
        // Qt warns on standard error when this directory is unset, which would fail the test.
        QTemporaryDir runtime;
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        environment.insert("XDG_RUNTIME_DIR", runtime.path());
        environment.insert("QT_QPA_PLATFORM", "offscreen");
        QProcess probe;
        probe.setProcessEnvironment(environment);
        probe.start(QCoreApplication::applicationDirPath() + "/leave_probe", {how});
        // Longer than the probe's own 15 seconds, so a hang is reported by the probe.
        QVERIFY(probe.waitForFinished(30000));
        QStringList errors = QString::fromUtf8(probe.readAllStandardError()).split('\n', Qt::SkipEmptyParts);
        errors.removeAll("This plugin does not support propagateSizeHints()"); // offscreen's own remark
        QCOMPARE(errors, QStringList());
        QCOMPARE(probe.exitStatus(), QProcess::NormalExit);
        QCOMPARE(probe.exitCode(), 0);
    }
};

QTEST_MAIN(LeaveTest)
#include "leave_test.moc"
