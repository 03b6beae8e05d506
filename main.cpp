#include "toolkit/application.h"
#include "toolkit/program_name.h"
#include "window/form1.h"

#include <memory>

int main(int argc, char** argv)
{
    tk::NameProgram("korvelle", gameTitle);
    tk::Application toolkit(argc, argv, "io.korvelle.Korvelle");
    // On the heap: in a browser Run hands control to the page and main's frame is gone.
    const auto form = std::make_unique<Form1>();
    form->Show();
    return toolkit.Run();
}
