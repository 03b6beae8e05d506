// The toolkit's deferred tasks: a task asked for in an event waits while
// a question is open inside that event, and runs once the question is answered.
#include "toolkit/later_queue.h"

#include <QTest>

#include <string>

class LaterQueueTest : public QObject {
    Q_OBJECT

    std::string ran;
    int wakes = 0;

private slots:
    void init()
    {
        ran.clear();
        wakes = 0;
    }

    void tasksRunInOrderOnceTheLoopRunsThem()
    {
        tk::detail::LaterQueue queue([this] { ++wakes; });
        queue.add([this] { ran += 'a'; });
        queue.add([&] {
            ran += 'b';
            queue.add([this] { ran += 'c'; }); // asked by a task: the same pass runs it
        });
        QCOMPARE(ran, std::string());
        QVERIFY(wakes > 0);
        queue.runReady();
        QCOMPARE(ran, std::string("abc"));
        queue.runReady();
        QCOMPARE(ran, std::string("abc"));
    }

    void aTaskAskedBeforeAQuestionWaitsForItsAnswer()
    {
        tk::detail::LaterQueue queue([this] { ++wakes; });
        queue.add([this] { ran += "window deleted"; });
        queue.enterModal();
        queue.add([this] { ran += "inside;"; }); // asked inside the question: runs inside it
        queue.runReady(); // the question's own loop
        QCOMPARE(ran, std::string("inside;"));
        const int before = wakes;
        queue.leaveModal();
        QCOMPARE(wakes, before + 1); // answered: the loop is asked to come back
        queue.runReady();
        QCOMPARE(ran, std::string("inside;window deleted"));
    }

    // Controls' platform objects: never freed under a question opened in the event that let them
    // go, then before the window that held them, and with the queue if it goes first.
    void disposalsWaitLikeTasksAndGoFirst()
    {
        struct Noted {
            std::string& ran;
            const char* name;
            ~Noted() { ran += name; }
        };
        const auto dispose = [this](tk::detail::LaterQueue& queue, const char* name) {
            queue.dispose(new Noted{ran, name}, [](void* held) { delete static_cast<Noted*>(held); });
        };
        {
            tk::detail::LaterQueue queue([this] { ++wakes; });
            dispose(queue, "button;"); // the one whose click is running
            queue.enterModal();
            dispose(queue, "inside;");
            queue.runReady();
            QCOMPARE(ran, std::string("inside;"));
            const int before = wakes;
            queue.leaveModal();
            QCOMPARE(wakes, before + 1); // the button waits: the loop is asked to come back
            queue.add([this] { ran += "window;"; });
            queue.runReady();
            QCOMPARE(ran, std::string("inside;button;window;"));
            dispose(queue, "left;");
        }
        QCOMPARE(ran, std::string("inside;button;window;left;"));
    }
};

QTEST_MAIN(LaterQueueTest)
#include "later_queue_test.moc"
