// Misuses the toolkit in the way its argument names; the toolkit must end the program.
#include "toolkit/dialogs.h"
#include "toolkit/menu.h"
#include "toolkit/program_name.h"
#include "toolkit/timer.h"
#include "toolkit/worker.h"
#include "window/form1.h"

#include <QApplication>

#include <cstdio>
#include <string>
#include <string_view>

// Commits one misuse per process, because the toolkit answers a misuse by ending the program. Each
// branch stands at the stage its misuse needs: small forms of its own first, then Form1 before
// loading, then Form1 with a game set up. A run that gets past them all prints a line and returns
// 0, which the toolkit test rejects.
int main(int argc, char** argv)
{
    tk::NameProgram("korvelle", "Korvelle");
    QApplication app(argc, argv);
    const std::string_view misuse = argc > 1 ? argv[1] : "";
    if (misuse == "interval") {
        struct Clocked final : tk::Form {
            Clocked() : tk::Form({"Clocked", 50, 50}) {}
            tk::Sole<tk::Timer> Tick{*this, "Tick", {.Interval = 100}};
        } clocked;
        clocked.Show();
        clocked.Tick().Interval(-1);
    }
    if (misuse == "orphan menu" || misuse == "shortcut") {
        struct Menued final : tk::Form {
            explicit Menued(tk::MenuDesign design) : tk::Form({"Menued", 50, 50}), Item(*this, "Item", design) {}
            tk::Sole<tk::Menu> Item;
        } menued(misuse == "shortcut" ? tk::MenuDesign{.Caption = "&Quit", .Shortcut = {tk::vbCtrlMask, '!'}}
                                      : tk::MenuDesign{.Caption = "&Undo", .Level = 1});
        menued.Show();
    }
    if (misuse == "busy worker" || misuse == "idle worker") {
        // With an empty Work the first Run is already the misuse. With a real one it is the
        // second, since no event loop runs in between to deliver the first result.
        struct Working final : tk::Form {
            explicit Working(tk::Work does) : tk::Form({"Working", 50, 50}), Job(*this, "Job", {.Does = does}) {}
            tk::Sole<tk::Worker> Job;
        } working(misuse == "busy worker" ? [](const std::string& job) { return job; } : tk::Work{});
        working.Show();
        working.Job().Run("one");
        working.Job().Run("two"); // before the first one's result
    }
    if (misuse == "buttons")
        tk::MsgBox("Play again?", 3, "Korvelle"); // Yes, No and Cancel: not a box of ours
    Form1 form;
    if (misuse == "unloaded")
        form.Players.Load(3);
    if (misuse == "sole")
        form.Turn().Visible(true);
    form.Show();
    form.Players_Click(2);
    // A game has balls 0 to 63, so 64 is the first index past the end, and element 5, loaded again
    // below, already exists.
    if (misuse == "missing")
        form.Ball(64).Visible(true);
    if (misuse == "negative")
        form.Ball(-1).Visible(true);
    if (misuse == "twice")
        form.Ball.Load(5);
    std::puts("the toolkit let a misuse pass");
    return 0;
}
