#include "toolkit/dialogs.h"
#include "window/form1.h"
#include "window/help_text.h"

#include <string>

void Form1::howToPlay() { tk::MsgBox(howToPlayText, tk::vbOKOnly, "How to Play"); }

void Form1::about()
{
    tk::MsgBox(std::string(gameTitle) + " " + versionText +
                   "\rNoughts and crosses in a 4 × 4 × 4 cube, for two to four players, or one against the "
                   "computer.\rFree software under the MIT licence.",
               tk::vbOKOnly, "About Korvelle");
}
