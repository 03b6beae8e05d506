// A program of the toolkit's own for the end-to-end tests of what each platform draws (built for
// Linux and for Windows): a line five pixels wide across its window, and a menu whose choices
// stand in groups, a separator between the first two and a heading before the last, each choice
// colouring the line as it is chosen.
#include "toolkit/application.h"
#include "toolkit/control_array.h"
#include "toolkit/controls.h"
#include "toolkit/form.h"
#include "toolkit/menu.h"
#include "toolkit/program_name.h"

namespace {

using tk::MenuKind;

class Probe final : public tk::Form {
public:
    Probe() : tk::Form({.Caption = "Probe", .ClientWidth = 384, .ClientHeight = 200}) {}
    tk::Sole<tk::Line> Stroke{*this, "Stroke",
                              {.X1 = 40, .Y1 = 60, .X2 = 340, .Y2 = 60, .BorderColor = tk::RGB(0, 0, 160), .BorderWidth = 5,
                               .Visible = true}};
    tk::Sole<tk::Menu> Colours{*this, "Colours", {.Caption = "&Probe"}};
    tk::Sole<tk::Menu> First{*this, "First", {.Caption = "&First", .Level = 1, .Kind = MenuKind::choice, .Checked = true}};
    tk::Sole<tk::Menu> Rule{*this, "Rule", {.Level = 1, .Kind = MenuKind::separator}};
    tk::Sole<tk::Menu> Second{*this, "Second", {.Caption = "&Second", .Level = 1, .Kind = MenuKind::choice}};
    tk::Sole<tk::Menu> Last{*this, "Last", {.Caption = "Last", .Level = 1, .Kind = MenuKind::heading}};
    tk::Sole<tk::Menu> Third{*this, "Third", {.Caption = "&Third", .Level = 1, .Kind = MenuKind::choice}};

    void Form_Load() override
    {
        First().OnClick([this] { Stroke().BorderColor(tk::RGB(200, 0, 0)); });
        Second().OnClick([this] { Stroke().BorderColor(tk::RGB(0, 150, 0)); });
        Third().OnClick([this] { Stroke().BorderColor(tk::RGB(150, 0, 150)); });
    }
};

} // namespace

int main(int argc, char** argv)
{
    tk::NameProgram("korvelle", "Korvelle");
    tk::Application toolkit(argc, argv);
    Probe probe;
    probe.Show();
    return toolkit.Run();
}
