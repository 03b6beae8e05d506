// A program of the toolkit's that misuses it as its form loads, or with "tick" on its timer's
// third tick, or with "menu" when its menu item is chosen (Ctrl+M): the toolkit must report the
// misuse the platform's way and end with status 3.
// Built for Windows, where the report is a box.
#include "toolkit/application.h"
#include "toolkit/control_array.h"
#include "toolkit/form.h"
#include "toolkit/menu.h"
#include "toolkit/program_name.h"
#include "toolkit/timer.h"

#include <string_view>

namespace {

class Probe final : public tk::Form {
public:
    explicit Probe(std::string_view when) : tk::Form({"Probe", 200, 100}), when_(when) {}
    tk::ControlArray<tk::Label> Note{*this, "Note", 0, {}};
    tk::Sole<tk::Timer> Tick{*this, "Tick", {.Interval = 20}};
    tk::Sole<tk::Menu> Menu{*this, "Menu", {.Caption = "&Probe"}};
    tk::Sole<tk::Menu> Misuse{*this, "Misuse", {.Caption = "&Misuse", .Level = 1, .Shortcut = {tk::vbCtrlMask, 'M'}}};

    void Form_Load() override
    {
        if (when_.empty())
            misuse();
        Tick().OnTimer([this] {
            if (++ticks_ == 3 && when_ == "tick")
                misuse();
        });
        Misuse().OnClick([this] { misuse(); });
    }

private:
    void misuse() { Note(1).Visible(true); } // only element 0 exists
    std::string_view when_;
    int ticks_ = 0;
};

} // namespace

int main(int argc, char** argv)
{
    tk::NameProgram("korvelle", "Korvelle");
    tk::Application toolkit(argc, argv);
    Probe probe(argc > 1 ? argv[1] : "");
    probe.Show();
    return toolkit.Run();
}
