// Side-by-side timings of the game's hot paths on Qt's offscreen platform. Every figure is a
// median over batches, and every target is a ratio to a reference measured in the same run,
// because the machines are shared and noisy.
#include "board/geometry.h"
#include "rules/lines.h"
#include "rules/players.h"
#include "rules/scoring.h"
#include "toolkit/dialogs.h"
#include "toolkit/language.h"
#include "toolkit/qt/test_hooks.h"
#include "toolkit/words.h"
#include "window/form1.h"

#include <QAction>
#include <QApplication>
#include <QMenu>
#include <QMenuBar>
#include <QMouseEvent>
#include <QPaintEvent>
#include <QWidget>

#include <algorithm>
#include <array>
#include <chrono>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <functional>
#include <string>
#include <vector>

namespace {

using Clock = std::chrono::steady_clock;

// The empty asm takes the value's address and claims to touch memory, so the compiler must really
// produce the value. Without it, a result nobody reads could be optimised away and the loop timed
// empty.
template <class T> void keep(const T& value) { asm volatile("" : : "g"(&value) : "memory"); }

// Median nanoseconds per call of `work`, over batches of `inner` calls.
double median(const std::function<void()>& work, int inner, int batches = 21)
{
    std::vector<double> each;
    for (int b = 0; b < batches; ++b) {
        const auto start = Clock::now();
        for (int i = 0; i < inner; ++i)
            work();
        // Dividing by `inner` spreads the cost of the two clock readings over the batch, which
        // matters for work as short as the mask count.
        each.push_back(std::chrono::duration<double, std::nano>(Clock::now() - start).count() / inner);
    }
    // Only the middle element has to be in place, so a full sort is not needed. With 21 batches
    // that is index 10, with ten values on either side; an even count would give the upper of the
    // two middle ones.
    std::nth_element(each.begin(), each.begin() + batches / 2, each.end());
    return each[batches / 2];
}

// Median nanoseconds of `timed` alone, with `untimed` run before each call.
double medianOf(const std::function<void()>& untimed, const std::function<void()>& timed, int runs)
{
    std::vector<double> each;
    for (int r = 0; r < runs; ++r) {
        // Runs before the clock is read, so preparing the state never enters the figure. Each
        // sample is a single call, so here the clock's own cost stays in it.
        untimed();
        const auto start = Clock::now();
        timed();
        each.push_back(std::chrono::duration<double, std::nano>(Clock::now() - start).count());
    }
    std::nth_element(each.begin(), each.begin() + runs / 2, each.end());
    return each[runs / 2];
}

void row(const char* what, double ns, const char* note = "")
{
    std::printf("  %-52s %12.0f ns  %s\n", what, ns, note);
}

QPoint cellcentre(int cell)
{
    const board::Point middle = board::cellMiddle(cell);
    return {middle.x, middle.y};
}

// A full board in which several lines of every player are completed.
void fillBoard(Form1& form)
{
    for (int cell = 0; cell < 64; ++cell) {
        form.Ball(cell).Visible(true);
        // Four neighbouring cells share a colour and each block of 16 shifts it by one: cells 0 to
        // 3 get slot 0, 4 to 7 slot 1, 16 to 19 slot 1, and 20 to 23 give 5 + 1 = 6, slot 2. Each
        // slot ends up with 16 cells.
        form.Ball(cell).BackColor(rules::playerColor((cell / 4 + cell / 16) % 4));
    }
}

// The reference: the same 76 lines on one 64-bit mask of each player's cells.
struct Masks {
    std::array<std::uint64_t, 76> line{};
    std::array<std::uint64_t, 4> owned{};
};

Masks masksOf(const Form1& form)
{
    Masks m;
    for (int i = 0; i < 76; ++i)
        for (int cell : rules::lines[i])
            m.line[i] |= std::uint64_t(1) << cell;
    // A ball counts for a slot only if it is visible and has that slot's colour; the colour of a
    // hidden ball is ignored.
    for (int cell = 0; cell < 64; ++cell)
        for (int slot = 0; slot < 4; ++slot)
            if (form.Ball(cell).Visible() && form.Ball(cell).BackColor() == rules::playerColor(slot))
                m.owned[slot] |= std::uint64_t(1) << cell;
    return m;
}

std::array<int, 4> recountMasks(const Masks& m)
{
    std::array<int, 4> score{};
    // A line scores 1 only when all four of its bits are owned. For a line of cells 0 to 3, the
    // mask is 0xF; owning 0x7 leaves 0x7, which differs, and adds 0.
    for (std::uint64_t line : m.line)
        for (int slot = 0; slot < 4; ++slot)
            score[slot] += (m.owned[slot] & line) == line;
    return score;
}

// Counts the pixels that paint events cover, for the window and its labels alike.
struct PaintMeter : QObject {
    // Runs up until the caller resets it, so read it before starting another measurement.
    long pixels = 0;
    bool eventFilter(QObject*, QEvent* event) override
    {
        // The rectangles of a region do not overlap, so no pixel counts twice within one event.
        // Where a label lies over the window, both may count it.
        if (event->type() == QEvent::Paint)
            for (const QRect& r : static_cast<QPaintEvent*>(event)->region())
                pixels += long(r.width()) * r.height();
        // False lets the event travel on to its widget, so the painting still takes place and can
        // be timed.
        return false;
    }
};

// Chooses a menu item as a player would, by its caption in the window's menu bar.
void trigger(QWidget* window, const tk::Menu& item)
{
    for (QAction* menu : window->findChild<QMenuBar*>()->actions())
        for (QAction* action : menu->menu()->actions())
            if (action->text() == QString::fromStdString(item.Caption()))
                return action->trigger();
    std::fprintf(stderr, "game_bench: no menu item %s\n", item.Caption().c_str());
    std::exit(1);
}

void settle()
{
    QCoreApplication::processEvents();
    // processEvents alone can leave objects waiting after deleteLater, since no event loop is
    // running here; this deletes them now rather than inside a later timing.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

} // namespace

int main(int argc, char** argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    tk::AnswerMsgBoxWith([](const std::string&, int, const std::string&) { return tk::vbYes; });
    tk::OnEnd([] {});

    Form1 form;
    form.Show();
    form.Players_Click(4);
    fillBoard(form);
    settle();

    std::printf("Korvelle benchmarks (offscreen; median ns per operation)\n\n1. Counting the lines of a full board\n");
    const Masks masks = masksOf(form);
    const double reference = median([&] { keep(recountMasks(masks)); }, 20000);
    const double counting = median([&] { keep(rules::countLines(form.Ball)); }, 2000);
    tk::AnswerMsgBoxWith([](const std::string&, int, const std::string&) { return tk::vbNo; });
    const double combos = median([&] { form.combos(); }, 2000);
    row("reference: 76 lines on a 64-bit mask per player", reference);
    row("countLines: the same lines read from the balls", counting);
    row("combos: count, four captions, checkend (asks)", combos);
    std::printf("  ratio combos / reference: %.1f (target <= 10)\n", combos / reference);
    std::printf("  ratio countLines / reference: %.1f\n\n", counting / reference);

    std::printf("2. Presses\n");
    tk::AnswerMsgBoxWith([](const std::string&, int, const std::string&) { return tk::vbYes; });
    form.Unload();
    form.Show();
    form.Players_Click(4);
    int cell = 0;
    // Two balls hidden again between presses: the press always finds its cell free.
    const auto freeNext = [&] {
        form.Ball(cell).Visible(false);
        cell = (cell + 23) % 64;
        form.Ball(cell).Visible(false);
    };
    const auto pressIt = [&] { form.Form_MouseDown(tk::vbLeftButton, 0, float(cellcentre(cell).x()), float(cellcentre(cell).y())); };
    const double press = medianOf(freeNext, pressIt, 4001);
    const double pressThroughQt = medianOf(
        freeNext,
        [&] {
            const QPointF at = cellcentre(cell) + tk::qtClientOrigin(form);
            QMouseEvent event(QEvent::MouseButtonPress, at, at, Qt::LeftButton, Qt::LeftButton, Qt::NoModifier);
            QApplication::sendEvent(tk::qtWidget(form), &event);
        },
        4001);
    // The same with the aids shown: the last move's ring moves, and the strokes are found anew.
    trigger(tk::qtWidget(form), form.LastMoveItem());
    trigger(tk::qtWidget(form), form.LinesItem());
    const double pressWithAids = medianOf(freeNext, pressIt, 4001);
    trigger(tk::qtWidget(form), form.LastMoveItem());
    trigger(tk::qtWidget(form), form.LinesItem());
    row("one press on a free cell, Form_MouseDown to checkend", press, press < 20000 ? "(target < 20 us: met)" : "(target < 20 us: MISSED)");
    row("the same press with the last move and the lines shown", pressWithAids,
        pressWithAids < 20000 ? "(target < 20 us: met)" : "(target < 20 us: MISSED)");
    row("the same press delivered as a Qt mouse event", pressThroughQt);
    form.Unload(); // each game below starts from a freshly loaded window, as after Yes
    form.Show();
    settle();
    const double game = medianOf(
        [&] {
            settle();
            form.Players_Click(2);
        },
        [&] {
            for (int c = 0; c < 64; ++c)
                form.Form_MouseDown(tk::vbLeftButton, 0, float(cellcentre(c).x()), float(cellcentre(c).y()));
        },
        101);
    row("a whole game: 64 presses, the last one reloads (Yes)", game);
    std::printf("\n3. Painting after one claim\n");
    settle();
    form.Players_Click(2);
    settle();
    PaintMeter meter;
    QWidget* window = tk::qtWidget(form);
    window->installEventFilter(&meter);
    for (QWidget* child : window->findChildren<QWidget*>())
        child->installEventFilter(&meter);
    int claimed = 0;
    long pixelsAfterClaims = 0;
    const double paintAfterClaim = medianOf(
        [&] {},
        [&] {
            const QPoint at = cellcentre(claimed++ % 63);
            form.Form_MouseDown(tk::vbLeftButton, 0, float(at.x()), float(at.y()));
            QCoreApplication::processEvents();
        },
        63);
    pixelsAfterClaims = meter.pixels;
    meter.pixels = 0;
    const double paintWhole = medianOf([&] { window->update(); }, [&] { QCoreApplication::processEvents(); }, 63);
    const double perClaim = double(pixelsAfterClaims) / 63;
    const double whole = double(meter.pixels) / 63;
    std::printf("  repainted per claim: %.0f pixels; a full-window repaint: %.0f pixels (%.1f%%)\n", perClaim, whole,
                100 * perClaim / whole);
    row("a claim and its paint", paintAfterClaim);
    row("a full-window repaint alone", paintWhole);
    std::printf("  ratio claim-and-paint / full repaint: %.2f\n", paintAfterClaim / paintWhole);

    // What the program does once, at its first word: read the environment, match its names
    // against every language shipped (a list whose first two names miss), take that catalogue.
    std::printf("\n4. Choosing the language\n");
    setenv("LANGUAGE", "sv_SE:fi:pt_PT.UTF-8", 1);
    const double choosing = median(
        [] {
            const std::vector<std::string> wanted = tk::languagesFromEnvironment();
            keep(tk::UseLanguage(tk::Languages()[tk::matchLanguage(wanted, tk::Languages()).value_or(0)]));
        },
        200);
    const double lookup = median([] { keep(tk::tr(rules::players[3].takenBack)); }, 2000);
    row("the environment read, matched, its catalogue taken", choosing,
        choosing < 1e6 ? "(target well under 1 ms: met)" : "(target well under 1 ms: MISSED)");
    row("one message looked up in that catalogue", lookup);
    tk::UseLanguage("en");
    tk::AnswerMsgBoxWith(nullptr);
    tk::OnEnd(nullptr);
    return 0;
}
