// Writes the game's first frame for the page to show before the program has loaded, as the
// program paints it on the headless toolkit. It runs at build time, under Node.
// Usage: first_frame HTML_FILE CSS_FILE
#include "toolkit/application.h"
#include "toolkit/headless/headless.h"
#include "toolkit/headless/snapshot.h"
#include "window/form1.h"

#include <fstream>
#include <iostream>
#include <memory>

int main(int argc, char** argv)
{
    if (argc != 3) {
        std::cerr << "usage: first_frame HTML_FILE CSS_FILE\n";
        return 2;
    }
    tk::Application toolkit(argc, argv);
    const auto form = std::make_unique<Form1>();
    form->Show();
    tk::headless::runPosted();
    const auto frame = tk::headless::snapshot(*form);
    if (!frame) {
        std::cerr << "first_frame: the game showed no window\n";
        return 1;
    }
    std::ofstream(argv[1]) << frame->html;
    std::ofstream(argv[2]) << frame->css;
    return 0;
}
