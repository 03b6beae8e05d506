/*
 * Joins the how-to-play blocks, each translated on its own, into one text, and shows that text and
 * the about text in message boxes.
 */
#include "toolkit/dialogs.h"
#include "toolkit/words.h"
#include "window/form1.h"
#include "window/help.h"
#include "window/help_text.h"

#include <string>

std::string howToPlayText(HowToPlayForm form)
{
    std::string text;
    const HowToPlayBlock* previous = nullptr;
    for (const HowToPlayBlock& block : howToPlayBlocks) {
        const bool item = block.kind == HowToPlayKind::listItem;
        const bool heading = block.kind == HowToPlayKind::heading && form == HowToPlayForm::markdown;
        // The separator depends on both neighbours: two list items in a row get one newline, while
        // a paragraph followed by an item gets a blank line. The first block has nothing before
        // it, so the text starts without a gap.
        if (previous)
            text += previous->kind == HowToPlayKind::listItem && item ? "\n" : "\n\n";
        text += (item ? "- " : heading ? "## " : "") + tk::tr(block.text);
        previous = &block;
    }
    return text;
}

void Form1::howToPlay() { tk::MsgBox(howToPlayText(HowToPlayForm::plain), tk::vbOKOnly, tk::tr("How to Play")); }

void Form1::about()
{
    tk::MsgBox(std::string(gameTitle) + " " + versionText + "\r" +
                   tk::tr("Noughts and crosses in a 4 × 4 × 4 cube, for two to four players, or one against the computer.") +
                   "\r" + tk::tr("Free software under the MIT licence."),
               tk::vbOKOnly, tk::tr("About Korvelle"));
}
