// The Worker control on the headless platform: each result comes as its own event from the event
// loop, never inside Run, waits while a question is open, and is dropped with its form.
#include "toolkit/control_array.h"
#include "toolkit/dialogs.h"
#include "toolkit/form.h"
#include "toolkit/headless/headless.h"
#include "toolkit/worker.h"

#include <QTest>

#include <functional>
#include <string>
#include <vector>

using Results = std::vector<std::string>;

namespace {

std::string shouted(const std::string& job) { return job + "!"; }

// A form whose one worker shouts its jobs back, noting each result that comes.
struct Working final : tk::Form {
    Working() : tk::Form({.Caption = "Working", .ClientWidth = 100, .ClientHeight = 100}) {}
    tk::Sole<tk::Worker> Shout{*this, "Shout", {.Does = &shouted}};
    Results results;
    std::function<void()> then; // what the Done event does after noting its result

    void Form_Load() override
    {
        Shout().OnDone([this](const std::string& result) {
            results.push_back(result);
            if (then)
                then();
        });
    }
};

} // namespace

class WorkerTest : public QObject {
    Q_OBJECT

private slots:
    void cleanup()
    {
        tk::headless::finishHeldJobs();
        tk::headless::holdJobs(false);
        tk::headless::answerWith({});
    }

    // Done as given or held back, a job's result comes after Run has returned, from the event
    // loop's turn; the worker is busy until then, and free for the next job in its Done event.
    void theResultComesAsItsOwnEvent_data()
    {
        QTest::addColumn<bool>("held");
        QTest::newRow("done as given") << false;
        QTest::newRow("held back") << true;
    }
    void theResultComesAsItsOwnEvent()
    {
        QFETCH(bool, held);
        tk::headless::holdJobs(held);
        Working form;
        form.Show();
        form.then = [&] {
            if (form.results.size() == 1)
                form.Shout().Run("again");
        };
        form.Shout().Run("one");
        QVERIFY(form.results.empty());
        QVERIFY(form.Shout().Busy());
        if (held) {
            QCOMPARE(tk::headless::heldJobs(), std::vector<std::string>{"one"});
            tk::headless::runPosted();
            QVERIFY(form.results.empty()); // held: not done at the loop's turn
            tk::headless::finishHeldJobs();
            QCOMPARE(form.results, Results{"one!"});
            QCOMPARE(tk::headless::heldJobs(), std::vector<std::string>{"again"});
            tk::headless::finishHeldJobs();
        } else {
            tk::headless::runPosted();
        }
        QCOMPARE(form.results, (Results{"one!", "again!"}));
        QVERIFY(!form.Shout().Busy());
    }

    // A result that comes while a question is open waits until it is answered.
    void aResultWaitsWhileAQuestionIsOpen()
    {
        tk::headless::holdJobs(true);
        Working form;
        form.Show();
        form.Shout().Run("one");
        Results duringQuestion{"asked"};
        tk::headless::answerWith([&](const std::string&, const std::string&) {
            tk::headless::finishHeldJobs();
            tk::headless::runPosted(); // the question's own loop
            duringQuestion = form.results;
            return true;
        });
        tk::MsgBox("Go on?", tk::vbYesNo, "Working");
        QCOMPARE(duringQuestion, Results{});
        QVERIFY(form.Shout().Busy());
        tk::headless::runPosted();
        QCOMPARE(form.results, Results{"one!"});
    }

    // A result is dropped when its form unloads before it comes; shown again, the form has a
    // free worker from its design, and its Done event may unload the form.
    void aResultIsDroppedWithItsForm()
    {
        tk::headless::holdJobs(true);
        Working form;
        form.Show();
        form.Shout().Run("one");
        form.Unload();
        tk::headless::finishHeldJobs();
        tk::headless::runPosted();
        QCOMPARE(form.results, Results{});

        form.Show();
        QVERIFY(!form.Shout().Busy());
        form.then = [&] { form.Unload(); };
        form.Shout().Run("two");
        tk::headless::finishHeldJobs();
        tk::headless::runPosted();
        QCOMPARE(form.results, Results{"two!"});
        QVERIFY(!form.Loaded());
    }

    // After End no result comes. The last case: End is for good.
    void noResultAfterEnd()
    {
        Working form;
        form.Show();
        form.Shout().Run("one");
        tk::End();
        tk::headless::runPosted();
        QCOMPARE(form.results, Results{});
    }
};

QTEST_APPLESS_MAIN(WorkerTest)
#include "worker_test.moc"
