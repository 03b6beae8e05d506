/*
 * Turns one list of blocks, howToPlayBlocks, into help in two forms: Markdown text, and the parts
 * of a guide the toolkit shows. Both walk the blocks in order and translate each text as they go,
 * so the words follow the language in use at that call. The about box is put together here too.
 */
#include "toolkit/dialogs.h"
#include "toolkit/words.h"
#include "window/form1.h"
#include "window/help.h"
#include "window/help_text.h"

#include <string>
#include <vector>

namespace {
// The picture's boards stand side by side at half the size of the game's.
constexpr double pictureScale = 0.5;

bool sameList(HowToPlayKind a, HowToPlayKind b)
{
    // Two paragraphs in a row are not one list, so they keep the blank line between them.
    return a == b && (a == HowToPlayKind::listItem || a == HowToPlayKind::picture);
}
} // namespace

std::string howToPlayMarkdown()
{
    std::string text;
    const HowToPlayBlock* previous = nullptr;
    for (const HowToPlayBlock& block : howToPlayBlocks) {
        // The separator goes before a block, so the text neither starts nor ends with one:
        // heading, item, item gives "## A\n\n- B\n- C".
        if (previous)
            text += sameList(previous->kind, block.kind) ? "\n" : "\n\n";
        const std::string words = tk::tr(block.text);
        switch (block.kind) {
        case HowToPlayKind::heading: text += "## " + words; break;
        case HowToPlayKind::listItem: text += "- " + words; break;
        case HowToPlayKind::picture: text += "![" + words + "](" + block.picture + ")"; break;
        case HowToPlayKind::paragraph: text += words; break;
        }
        previous = &block;
    }
    return text;
}

void Form1::howToPlay()
{
    using Kind = tk::platform::GuidePart::Kind;
    std::vector<tk::GuidePart> parts;
    for (const HowToPlayBlock& block : howToPlayBlocks) {
        const Kind kind = block.kind == HowToPlayKind::heading    ? Kind::heading
                          : block.kind == HowToPlayKind::listItem ? Kind::item
                          : block.kind == HowToPlayKind::picture  ? Kind::picture
                                                                  : Kind::paragraph;
        // A block without a picture passes an empty string in place of its null.
        parts.push_back({kind, tk::tr(block.text), block.picture ? block.picture : "", pictureScale});
    }
    tk::ShowGuide(tk::tr("How to Play"), parts);
}

void Form1::about()
{
    tk::AboutBox(std::string(gameTitle) + " " + versionText + "\r" +
                     tk::tr("Noughts and crosses in a 4 × 4 × 4 cube, for two to four players, or one against the computer.") +
                     "\r" + tk::tr("Free software under the MIT licence."),
                 tk::tr("About Korvelle"));
}
