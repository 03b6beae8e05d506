// A program of the toolkit's that misuses it as its form loads, or with "tick" on its timer's
// third tick: the toolkit must report the misuse the platform's way and end with status 3.
// Built for Windows, where the report is a box.
#include "toolkit/application.h"
#include "toolkit/control_array.h"
#include "toolkit/form.h"
#include "toolkit/program_name.h"
#include "toolkit/timer.h"

#include <string_view>

namespace {

class Probe final : public tk::Form {
public:
    explicit Probe(bool onTick) : tk::Form({"Probe", 200, 100}), onTick_(onTick) {}
    tk::ControlArray<tk::Label> Note{*this, "Note", 0, {}};
    tk::Sole<tk::Timer> Tick{*this, "Tick", {.Interval = 20}};

    void Form_Load() override
    {
        if (!onTick_)
            misuse();
        Tick().OnTimer([this] {
            if (++ticks_ == 3)
                misuse();
        });
    }

private:
    void misuse() { Note(1).Visible(true); } // only element 0 exists
    bool onTick_;
    int ticks_ = 0;
};

} // namespace

int main(int argc, char** argv)
{
    tk::NameProgram("korvelle", "Korvelle");
    tk::Application toolkit(argc, argv);
    Probe probe(argc > 1 && std::string_view(argv[1]) == "tick");
    probe.Show();
    return toolkit.Run();
}
