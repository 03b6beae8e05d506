// A program of the toolkit's that misuses it as its form loads: the toolkit must report the
// misuse the platform's way and end with status 3. Built for Windows, where the report is a box.
#include "toolkit/application.h"
#include "toolkit/control_array.h"
#include "toolkit/form.h"
#include "toolkit/program_name.h"

namespace {

class Probe final : public tk::Form {
public:
    Probe() : tk::Form({"Probe", 200, 100}) {}
    tk::ControlArray<tk::Label> Note{*this, "Note", 0, {}};

    void Form_Load() override { Note(1).Visible(true); } // only element 0 exists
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
