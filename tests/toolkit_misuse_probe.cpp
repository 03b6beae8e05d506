// Misuses the toolkit in the way its argument names; the toolkit must end the program.
#include "toolkit/controls.h"
#include "toolkit/dialogs.h"
#include "toolkit/menu.h"
#include "toolkit/program_name.h"
#include "toolkit/timer.h"
#include "toolkit/worker.h"
#include "window/form1.h"

#include <QApplication>

#include <cstdio>
#include <map>
#include <string>
#include <string_view>
#include <vector>

// Makes the one mistake that its first argument names, at the stage where that mistake is
// possible: on small forms of its own first, then on a Form1 before it is shown, then on one with
// a game of two players under way. The toolkit is expected to end the process inside the wrong
// call. A mistake that passes falls through to the last lines, whose output and exit code 0 fail
// the calling test, which wants 3.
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
    // Menus designed amiss, each after a menu on the bar.
    const auto top = [](tk::MenuDesign item) { return std::vector<tk::MenuDesign>{{.Caption = "&Game"}, item}; };
    // The keys are the argument words. A menu's place comes from its Level and the items before
    // it, so top() puts its item inside Game's menu when the Level is 1, while a lone item at
    // Level 1 has nothing to belong to.
    const std::map<std::string_view, std::vector<tk::MenuDesign>> badMenus{
        {"orphan menu", {{.Caption = "&Undo", .Level = 1}}},
        {"shortcut", {{.Caption = "&Quit", .Shortcut = {tk::vbCtrlMask, '!'}}}},
        {"separator caption", top({.Caption = "Groups", .Level = 1, .Kind = tk::MenuKind::separator})},
        {"separator shortcut", top({.Level = 1, .Shortcut = {tk::vbCtrlMask, 'S'}, .Kind = tk::MenuKind::separator})},
        {"heading shortcut", top({.Caption = "Strength", .Level = 1, .Shortcut = {0, 'S'}, .Kind = tk::MenuKind::heading})},
        {"heading access key", top({.Caption = "&Strength", .Level = 1, .Kind = tk::MenuKind::heading})},
        {"separator on the bar", {{.Kind = tk::MenuKind::separator}}},
        {"under a heading",
         {{.Caption = "&Game"}, {.Caption = "Strength", .Level = 1, .Kind = tk::MenuKind::heading}, {.Caption = "&Easy", .Level = 2}}},
    };
    if (const auto bad = badMenus.find(misuse); bad != badMenus.end()) {
        struct Menued final : tk::Form {
            explicit Menued(std::vector<tk::MenuDesign> designs) : tk::Form({"Menued", 50, 50}), Items(*this, "Items", designs) {}
            tk::MenuArray Items;
        } menued(bad->second);
        menued.Show();
    }
    if (misuse == "heading caption") {
        struct Menued final : tk::Form {
            Menued() : tk::Form({"Menued", 50, 50}) {}
            tk::Sole<tk::Menu> Game{*this, "Game", {.Caption = "&Game"}};
            tk::Sole<tk::Menu> Strength{*this, "Strength", {.Caption = "Strength", .Level = 1, .Kind = tk::MenuKind::heading}};
        } menued;
        menued.Show();
        // The design was valid; only this later change brings in the access key, so the rule has
        // to hold for changes at run time too.
        menued.Strength().Caption("S&trength");
    }
    if (misuse == "line width") {
        struct Lined final : tk::Form {
            Lined() : tk::Form({"Lined", 50, 50}) {}
            tk::Sole<tk::Line> Stroke{*this, "Stroke", {.X2 = 40, .BorderWidth = 3, .Visible = true}};
        } lined;
        lined.Show();
        lined.Stroke().BorderWidth(0);
    }
    if (misuse == "busy worker" || misuse == "idle worker") {
        struct Working final : tk::Form {
            explicit Working(tk::Work does) : tk::Form({"Working", 50, 50}), Job(*this, "Job", {.Does = does}) {}
            tk::Sole<tk::Worker> Job;
        } working(misuse == "busy worker" ? [](const std::string& job) { return job; } : tk::Work{});
        // The busy worker has a function and fails at the second Run: no event loop runs between
        // the two calls to deliver the first result. The idle worker has an empty function and
        // fails at the first.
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
    // The mistakes above need a form that is not loaded; those below need the balls that a started
    // game has.
    form.Show();
    form.Players_Click(2);
    if (misuse == "missing")
        form.Ball(64).Visible(true);
    if (misuse == "negative")
        form.Ball(-1).Visible(true);
    if (misuse == "twice")
        form.Ball.Load(5);
    std::puts("the toolkit let a misuse pass");
    return 0;
}
