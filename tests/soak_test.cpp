// A thousand whole games in one process, with presses anywhere and Yes after each: the
// program must hold no more memory after the last game than after the first.
#include "support.h"

#include <QAbstractButton>
#include <QFile>
#include <QRandomGenerator>

#include <malloc.h>

namespace {

// Resident memory that the program holds: free heap pages go back to the system first, since
// glibc keeps freed window buffers in its heap and would count them as ours.
long residentKiB()
{
    malloc_trim(0);
    QFile statm("/proc/self/statm");
    if (!statm.open(QIODevice::ReadOnly))
        return -1;
    const QList<QByteArray> fields = statm.readAll().split(' ');
    return fields.value(1).toLong() * 4; // pages of 4 KiB
}

// Deleting the windows that Yes retired, and painting, happen in the event loop.
void returnToTheEventLoop()
{
    QCoreApplication::processEvents();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

} // namespace

class SoakTest : public QObject {
    Q_OBJECT
private slots:
    void manyGames()
    {
        const int games = qEnvironmentVariableIsSet("KORVELLE_SOAK_GAMES") ? qEnvironmentVariableIntValue("KORVELLE_SOAK_GAMES")
                                                                           : 1000;
        support::Answers answers;
        answers.answer = tk::vbYes;
        Form1 form;
        form.Show();
        QRandomGenerator random(1000);
        long afterFirst = 0;
        for (int game = 1; game <= games; ++game) {
            const int players = 2 + random.bounded(3);
            static_cast<QAbstractButton*>(tk::qtWidget(form.Players(players)))->click();
            const int askedBefore = answers.asked;
            while (answers.asked == askedBefore) {
                if (random.bounded(4) == 0) // anywhere in and around the window, often off the board
                    support::press(form, QPoint(random.bounded(-20, 420), random.bounded(-20, 430)),
                                   random.bounded(2) ? Qt::LeftButton : Qt::RightButton);
                else
                    support::pressCell(form, random.bounded(64));
            }
            QVERIFY(!form.boardReady()); // Yes brought back the buttons
            returnToTheEventLoop();
            if (game == 1)
                afterFirst = residentKiB();
        }
        const long afterLast = residentKiB();
        qInfo("%d games: resident %ld KiB after the first, %ld KiB after the last", games, afterFirst, afterLast);
#if !defined(__SANITIZE_ADDRESS__)
        QVERIFY2(afterLast - afterFirst <= 1024, qPrintable(QStringLiteral("grew by %1 KiB").arg(afterLast - afterFirst)));
#endif
    }
};

QTEST_MAIN(SoakTest)
#include "soak_test.moc"
