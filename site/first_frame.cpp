// Writes what the page shows before the program has loaded, in every language the program
// speaks: the game's first frame as the program paints it on the headless toolkit, how to play
// (as Markdown, for the page's guide), the page's own lines, and the table the
// page's head chooses its language by, made by the core's matcher. It runs at build time, under
// Node.
// Usage: first_frame OUT_DIR
//   OUT_DIR/frame.css, and for each language LL: frame-LL.html, how-to-play-LL.md, words-LL.txt;
//   OUT_DIR/languages.json: a language's name (lower case, "pt_br" or "pt") → the tag it is shown in.
#include "toolkit/appearance.h"
#include "toolkit/application.h"
#include "toolkit/headless/headless.h"
#include "toolkit/headless/output.h"
#include "toolkit/headless/snapshot.h"
#include "toolkit/language.h"
#include "toolkit/words.h"
#include "window/form1.h"
#include "window/help.h"

#include <cctype>
#include <iostream>
#include <memory>
#include <string>

namespace {

using tk::headless::cssColor;

// The page's own words, around the program, a line each in words-LL.txt; then its guide's title
// and button, the program's.
constexpr tk::Message pageWords[] = {
    tk::msg("Korvelle could not be loaded. Reload the page to try again."),
    tk::msg("Korvelle could not start in this browser."),
    tk::msg("Once the page has been opened, it plays without a network, and the browser can install it as an app."),
};
constexpr tk::Message guideWords[] = {tk::msg("How to Play"), tk::msg("OK")};

std::string bcp47(std::string_view tag)
{
    std::string out(tag);
    for (char& c : out)
        c = c == '_' ? '-' : c;
    return out;
}

std::string lower(std::string_view text)
{
    std::string out(text);
    for (char& c : out)
        c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return out;
}

// The page's colours in each appearance the browser may ask for, from the first frame on, as
// the program paints them: dark, then more contrast over it, then forced colours over both, in
// the order the program reads them. Native controls go dark with the ground.
std::string appearanceStyle()
{
    std::string style;
    const auto colors = [](tk::Appearance appearance) {
        const tk::AppearanceAsked asked{appearance};
        return "color-scheme: dark; --korvelle-window: " + cssColor(tk::appearanceColor(tk::Role::ground, asked)) +
               "; --korvelle-window-text: " + cssColor(tk::appearanceColor(tk::Role::text, asked)) +
               "; --korvelle-label-text: " + cssColor(tk::appearanceColor(tk::Role::labelText, asked)) +
               "; --korvelle-title: var(--korvelle-window); }";
    };
    style += "@media (prefers-color-scheme: dark) { :root { " + colors(tk::Appearance::dark) + " }\n";
    style += "@media (prefers-contrast: more) { :root { " + colors(tk::Appearance::highContrast) + " }\n";
    style += "@media (forced-colors: active) { :root { --korvelle-window: Canvas; --korvelle-window-text: CanvasText; "
             "--korvelle-title: Canvas; } }\n";
    return style;
}

} // namespace

using tk::headless::writeOutput;

int main(int argc, char** argv)
{
    if (argc != 2) {
        std::cerr << "usage: first_frame OUT_DIR\n";
        return 2;
    }
    const std::string out = argv[1];
    tk::Application toolkit(argc, argv);
    std::string table;
    for (std::string_view tag : tk::Languages()) {
        if (!tk::UseLanguage(tag))
            return 1;
        const auto form = std::make_unique<Form1>();
        form->Show();
        tk::headless::runPosted();
        const auto frame = tk::headless::snapshot(*form);
        if (!frame) {
            std::cerr << "first_frame: the game showed no window\n";
            return 1;
        }
        std::string words;
        for (const tk::Message& each : pageWords)
            words += tk::tr(each) + "\n";
        for (const tk::Message& each : guideWords)
            words += tk::tr(each) + "\n";
        const std::string name(tag);
        if (!writeOutput(out + "/frame-" + name + ".html", frame->html) ||
            !writeOutput(out + "/frame.css", frame->css + appearanceStyle()) ||
            !writeOutput(out + "/how-to-play-" + name + ".md", howToPlayMarkdown() + "\n") ||
            !writeOutput(out + "/words-" + name + ".txt", words))
            return 1;
        // What the core's matcher makes of this language with its region and alone.
        const std::string language = lower(tag.substr(0, tag.find('_')));
        for (const std::string& key : {lower(tag), language}) {
            const auto chosen = tk::matchLanguage({{key}}, tk::Languages());
            if (table.find("\"" + key + "\":") == std::string::npos && chosen)
                table += (table.empty() ? "" : ",") + ("\"" + key + "\":\"" + bcp47(tk::Languages()[*chosen]) + "\"");
        }
    }
    return writeOutput(out + "/languages.json", "{" + table + "}") ? 0 : 1;
}
