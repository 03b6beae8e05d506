// The Timer control on the headless platform, whose clock moves only when the test moves it.
#include "toolkit/control_array.h"
#include "toolkit/dialogs.h"
#include "toolkit/form.h"
#include "toolkit/headless/headless.h"
#include "toolkit/timer.h"

#include <QTest>

#include <functional>
#include <vector>

using Times = std::vector<long long>;
Q_DECLARE_METATYPE(Times)

namespace {

// A form whose one timer notes when it ticks, in milliseconds since the form was made.
struct Clocked final : tk::Form {
    explicit Clocked(tk::TimerDesign design) : tk::Form({.Caption = "Clocked", .ClientWidth = 100, .ClientHeight = 100}),
                                               Tick(*this, "Tick", design)
    {
    }
    tk::Sole<tk::Timer> Tick;
    long long start = tk::headless::clockNow();
    Times times;
    std::function<void()> then; // what the tick does after noting its time

    void Form_Load() override
    {
        Tick().OnTimer([this] {
            times.push_back(tk::headless::clockNow() - start);
            if (then)
                then();
        });
    }
};

} // namespace

class TimerTest : public QObject {
    Q_OBJECT

private slots:
    void ticksEveryIntervalWhileEnabled_data()
    {
        QTest::addColumn<int>("interval");
        QTest::addColumn<bool>("enabled");
        QTest::addColumn<Times>("ticks"); // in the first 350 ms
        QTest::newRow("100 ms") << 100 << true << Times{100, 200, 300};
        QTest::newRow("350 ms, due at the last moment") << 350 << true << Times{350};
        QTest::newRow("1 ms") << 1 << true << [] { Times all; for (int t = 1; t <= 350; ++t) all.push_back(t); return all; }();
        QTest::newRow("interval 0") << 0 << true << Times{};
        QTest::newRow("disabled") << 100 << false << Times{};
        QTest::newRow("longest interval") << tk::Timer::maxInterval << true << Times{};
    }
    void ticksEveryIntervalWhileEnabled()
    {
        QFETCH(int, interval);
        QFETCH(bool, enabled);
        QFETCH(Times, ticks);
        Clocked form({.Interval = interval, .Enabled = enabled});
        form.Show();
        tk::headless::advance(200);
        tk::headless::advance(150);
        QCOMPARE(form.times, ticks);
    }

    // Switching it off stops it; on, or a new interval, counts afresh from that moment.
    void onOffAndANewIntervalCountAfresh()
    {
        Clocked form({.Interval = 100});
        form.Show();
        tk::headless::advance(150);
        form.Tick().Enabled(false);
        tk::headless::advance(500);
        QCOMPARE(form.times, Times{100});
        form.Tick().Enabled(true); // at 650
        tk::headless::advance(250);
        QCOMPARE(form.times, (Times{100, 750, 850}));
        form.Tick().Interval(40); // at 900
        tk::headless::advance(100);
        form.Tick().Interval(0); // at 1000
        tk::headless::advance(1000);
        QCOMPARE(form.times, (Times{100, 750, 850, 940, 980}));
        QCOMPARE(form.Tick().Interval(), 0);
        QVERIFY(form.Tick().Enabled());
    }

    // While a question is open the ticks that fall due are skipped, the next after it comes on
    // time; one from another form's timer too.
    void noTickWhileAQuestionIsOpen()
    {
        Clocked form({.Interval = 100});
        Clocked other({.Interval = 30});
        form.Show();
        other.Show();
        Times duringQuestion;
        tk::headless::answerWith([&](const std::string&, const std::string&) {
            const std::size_t before = form.times.size() + other.times.size();
            tk::headless::advance(450);
            duringQuestion.push_back(static_cast<long long>(form.times.size() + other.times.size() - before));
            return false;
        });
        form.then = [&] {
            if (form.times.size() == 1)
                tk::MsgBox("Go on?", tk::vbYesNo, "Clocked");
        };
        tk::headless::advance(100); // the question opens at 100 and is answered at 550
        tk::headless::advance(100);
        tk::headless::answerWith({});
        QCOMPARE(duringQuestion, Times{0});
        QCOMPARE(form.times, (Times{100, 600}));
        QCOMPARE(other.times, (Times{30, 60, 90, 570, 600, 630}));
    }

    // Unloaded, a form's timer is gone with it, also when its own tick unloads it; shown again,
    // the form has its timer from the design.
    void noTickAfterUnload()
    {
        Clocked form({.Interval = 100});
        form.Show();
        tk::headless::advance(100);
        form.Unload();
        tk::headless::advance(1000);
        QCOMPARE(form.times, Times{100});

        form.Show(); // at 1100
        form.then = [&] { form.Unload(); };
        tk::headless::advance(1000);
        QCOMPARE(form.times, (Times{100, 1200}));
        QVERIFY(!form.Loaded());
    }
};

QTEST_APPLESS_MAIN(TimerTest)
#include "timer_test.moc"
