// Draws the pictures of how to play at build time: each panel of the picture of the kinds of line
// is the game's own window on the headless toolkit, its board with one line of that kind claimed
// in a player's colour, taken as the game draws it. It draws each panel how to play names, and
// stops the build at a name it has no line for.
// Usage: draw_pictures OUT_DIR
//   OUT_DIR/pictures.cpp: the pictures for the program to carry (tk::detail::shippedPictures);
//   OUT_DIR/pictures.svg: each as an SVG symbol, korvelle-lines-NAME, for the page;
//   OUT_DIR/pictures.css: the panels' shape, and their lines' colours in each appearance, for the
//   page's style.
#include "board/geometry.h"
#include "rules/lines.h"
#include "rules/players.h"
#include "toolkit/appearance.h"
#include "toolkit/application.h"
#include "toolkit/headless/headless.h"
#include "toolkit/headless/output.h"
#include "toolkit/headless/picture.h"
#include "toolkit/headless/snapshot.h"
#include "window/form1.h"
#include "window/help_text.h"

#include <algorithm>
#include <cstdio>
#include <iostream>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace {

using tk::headless::cssColor;

// One line of each kind, from its first cell by a step, in a player's colour.
struct Panel {
    std::string_view name;
    int first, step, slot;
};
constexpr Panel panels[] = {
    {"row", board::cellIndex(1, 1, 0), 1, 0},
    {"column", board::cellIndex(2, 0, 2), 4, 1},
    {"pillar", board::cellIndex(0, 1, 1), 16, 2},
    {"plane-diagonal", board::cellIndex(3, 0, 3), 3, 3},
    {"cube-diagonal", board::cellIndex(0, 0, 0), 21, 0},
};

rules::Line lineOf(const Panel& panel)
{
    return {panel.first, panel.first + panel.step, panel.first + 2 * panel.step, panel.first + 3 * panel.step};
}

std::string number(double value)
{
    char text[32];
    std::snprintf(text, sizeof text, "%.9g", value);
    return text;
}

std::string roleOf(tk::Role role) { return "tk::Role(" + std::to_string(static_cast<int>(role)) + ")"; } // by its number

// The outlines' and lines' colours in each appearance the page may show, by the colour the
// symbols are drawn in: each light colour stands for one appearance's colour in every one, or
// the build stops. Forced colours draw them in the page's words' colour.
std::optional<std::string> appearanceStyle(const std::vector<tk::PictureElement>& elements)
{
    std::map<tk::Color, tk::Role> roles; // by the light colour each is drawn in
    for (const tk::PictureElement& element : elements) {
        const auto [color, role] = std::visit([](const auto& e) { return std::pair(e.BorderColor, e.BorderRole); }, element);
        const auto [at, added] = roles.emplace(color, role);
        for (tk::Appearance appearance : {tk::Appearance::dark, tk::Appearance::highContrast})
            if (!added && tk::appearanceColor(at->second, {appearance}) != tk::appearanceColor(role, {appearance}))
                return std::nullopt;
    }
    std::string style;
    for (const auto& [appearance, query] : {std::pair(tk::Appearance::dark, "(prefers-color-scheme: dark)"),
                                            std::pair(tk::Appearance::highContrast, "(prefers-contrast: more)")}) {
        style += std::string("@media ") + query + " {";
        for (const auto& [color, role] : roles)
            style += " .korvelle-symbols [stroke=\"" + cssColor(color) + "\"] { stroke: " + cssColor(tk::appearanceColor(role, {appearance})) +
                     "; }";
        style += " }\n";
    }
    return style + "@media (forced-colors: active) { .korvelle-symbols [stroke] { stroke: CanvasText; } }\n";
}

std::string cppOf(const tk::PictureElement& element)
{
    if (const auto* shape = std::get_if<tk::ShapeDesign>(&element))
        return "tk::ShapeDesign{.Left = " + number(shape->Left) + ", .Top = " + number(shape->Top) +
               ", .Width = " + number(shape->Width) + ", .Height = " + number(shape->Height) +
               ", .BackColor = " + std::to_string(shape->BackColor) + ", .BackStyle = " + std::to_string(shape->BackStyle) +
               ", .BorderColor = " + std::to_string(shape->BorderColor) + ", .BorderRole = " + roleOf(shape->BorderRole) +
               ", .BorderWidth = " + std::to_string(shape->BorderWidth) + ", .Visible = true}";
    const auto& line = std::get<tk::LineDesign>(element);
    return "tk::LineDesign{.X1 = " + number(line.X1) + ", .Y1 = " + number(line.Y1) + ", .X2 = " + number(line.X2) +
           ", .Y2 = " + number(line.Y2) + ", .BorderColor = " + std::to_string(line.BorderColor) +
           ", .BorderRole = " + roleOf(line.BorderRole) + ", .BorderWidth = " + std::to_string(line.BorderWidth) +
           ", .Visible = true}";
}

std::string identifier(std::string_view name)
{
    std::string out(name);
    std::replace(out.begin(), out.end(), '-', '_');
    return out;
}

} // namespace

using tk::headless::writeOutput;

int main(int argc, char** argv)
{
    if (argc != 2) {
        std::cerr << "usage: draw_pictures OUT_DIR\n";
        return 2;
    }
    const std::string out = argv[1];
    tk::Application toolkit(argc, argv);
    Form1 form;
    form.Show();
    form.Players_Click(2); // the board, as a game shows it
    tk::headless::runPosted();

    struct Drawn {
        std::string_view name;
        std::vector<tk::PictureElement> elements;
    };
    std::vector<Drawn> drawn;
    for (const HowToPlayBlock& block : howToPlayBlocks) {
        if (block.kind != HowToPlayKind::picture)
            continue;
        const auto panel = std::find_if(std::begin(panels), std::end(panels),
                                        [&](const Panel& each) { return each.name == block.picture; });
        if (panel == std::end(panels) || std::find(rules::lines.begin(), rules::lines.end(), lineOf(*panel)) == rules::lines.end()) {
            std::cerr << "draw_pictures: how to play shows a picture " << block.picture << " that has no line of the game\n";
            return 1;
        }
        for (int cell : lineOf(*panel)) {
            form.Ball(cell).BackColor(rules::playerColor(panel->slot));
            form.Ball(cell).Visible(true);
        }
        form.combos();
        drawn.push_back({panel->name, tk::headless::pictureOf(form)});
        for (int cell : lineOf(*panel))
            form.Ball(cell).Visible(false);
        form.combos();
    }

    // Every panel in the same box, so that they stand side by side at one size.
    std::vector<tk::PictureElement> all;
    for (const Drawn& each : drawn)
        all.insert(all.end(), each.elements.begin(), each.elements.end());
    const tk::platform::Bounds box = tk::headless::boxOf(all);
    const std::string boxText = "{" + std::to_string(box.left) + ", " + std::to_string(box.top) + ", " +
                                std::to_string(box.right) + ", " + std::to_string(box.bottom) + "}";

    std::string cpp = "// Made by the build (guide/draw_pictures.cpp): the pictures of how to play, drawn by the game.\n"
                      "#include \"toolkit/picture.h\"\n\nnamespace {\n\n";
    std::string table, symbols;
    for (const Drawn& each : drawn) {
        cpp += "const tk::PictureElement " + identifier(each.name) + "[] = {\n";
        for (const tk::PictureElement& element : each.elements)
            cpp += "    " + cppOf(element) + ",\n";
        cpp += "};\n\n";
        table += "    {\"" + std::string(each.name) + "\", " + boxText + ", " + identifier(each.name) + "},\n";
        const tk::ShippedPicture picture{each.name, box, each.elements};
        symbols += "<symbol id=\"korvelle-lines-" + std::string(each.name) + "\" viewBox=\"0 0 " +
                   std::to_string(box.right - box.left) + " " + std::to_string(box.bottom - box.top) + "\">" +
                   tk::headless::svgOf(picture) + "</symbol>";
    }
    cpp += "const tk::ShippedPicture pictures[] = {\n" + table + "};\n\n} // namespace\n\n"
           "namespace tk::detail {\nstd::span<const ShippedPicture> shippedPictures() { return pictures; }\n"
           "} // namespace tk::detail\n";
    const std::string svg = "<svg class=\"korvelle-symbols\" aria-hidden=\"true\" width=\"0\" height=\"0\" "
                            "stroke-linecap=\"square\">" + symbols + "</svg>";
    const std::optional<std::string> appearances = appearanceStyle(all);
    if (!appearances) {
        std::cerr << "draw_pictures: two roles drawn in one colour show different colours in another appearance\n";
        return 1;
    }
    const std::string style = "/* The panels of the picture of the kinds of line, drawn by the build, in each appearance. */\n"
                              ".korvelle-lines svg { aspect-ratio: " + std::to_string(box.right - box.left) + " / " +
                              std::to_string(box.bottom - box.top) + "; }\n" + *appearances;
    return writeOutput(out + "/pictures.cpp", cpp) && writeOutput(out + "/pictures.svg", svg) &&
                   writeOutput(out + "/pictures.css", style)
               ? 0
               : 1;
}
