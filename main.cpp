#include "toolkit/application.h"
#include "window/form1.h"

int main(int argc, char** argv)
{
    tk::Application toolkit(argc, argv, "io.korvelle.Korvelle");
    Form1 form;
    form.Show();
    return toolkit.Run();
}
