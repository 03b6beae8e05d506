#include "toolkit/headless/snapshot.h"
#include "toolkit/headless/headless.h"

#include <cstdio>
#include <sstream>
#include <string>

namespace tk::headless {

namespace {

std::string css(tk::Color c)
{
    return "rgb(" + std::to_string(c & 255) + "," + std::to_string((c >> 8) & 255) + "," + std::to_string((c >> 16) & 255) + ")";
}

std::string number(double value) // short: the page carries every digit
{
    char text[32];
    std::snprintf(text, sizeof text, "%.4f", value);
    std::string shown = text;
    shown.erase(shown.find_last_not_of('0') + 1);
    if (shown.back() == '.')
        shown.pop_back();
    return shown;
}

std::string escaped(const std::string& text)
{
    std::string out;
    for (char c : text)
        out += c == '<' ? "&lt;" : c == '>' ? "&gt;" : c == '&' ? "&amp;" : c == '"' ? "&quot;" : std::string(1, c);
    return out;
}

// An attribute: name="value".
std::string a(const char* name, const std::string& value) { return std::string(" ") + name + "=\"" + value + "\""; }
std::string a(const char* name, double value) { return a(name, number(value)); }

// Each call as the page's canvas draws it, in the window's logical pixels (painted at scale 1).
std::string svgOf(const PaintCall& call)
{
    const platform::DeviceBox& box = call.box;
    switch (call.kind) {
    case PaintCall::line:
        return "<line" + a("x1", call.path.x1) + a("y1", call.path.y1) + a("x2", call.path.x2) + a("y2", call.path.y2) +
               a("stroke", css(call.outline)) + a("stroke-width", call.path.width) + "/>";
    case PaintCall::ellipse:
        return "<ellipse" + a("cx", box.left + box.width / 2) + a("cy", box.top + box.height / 2) + a("rx", box.width / 2) +
               a("ry", box.height / 2) + a("fill", call.fill ? css(*call.fill) : "none") + a("stroke", css(call.outline)) +
               a("stroke-width", call.size) + "/>";
    case PaintCall::text:
        return "<text" + a("x", box.left + box.width / 2) + a("y", box.top + box.height / 2) + a("font-size", call.size) +
               a("fill", css(call.outline)) + ">" + escaped(call.letters) + "</text>";
    }
    return {};
}

} // namespace

std::optional<Snapshot> snapshot(const Form& form)
{
    paintAll(form);
    const auto window = windowState(form);
    if (!window)
        return std::nullopt;
    const int width = window->spec.width, height = window->spec.height;
    const std::string size = std::to_string(width) + " / " + std::to_string(height);

    std::ostringstream html, style;
    // The place takes the size page.js gives the program's area: scaled by min(1, what fits),
    // never below the least scale, with the margin all round.
    style << "/* The game's first frame, written by the build from the program's own. */\n"
          << ".korvelle-early { width: clamp(" << width << "px * var(--korvelle-least-scale), "
          << "min(100% - 2 * var(--korvelle-margin), (100dvh - 2 * var(--korvelle-margin)) * " << size << "), "
          << width << "px); aspect-ratio: " << size << "; }\n"
          << ".korvelle-early > .korvelle-form { width: 100%; height: 100%; container-type: size; background: "
          << css(window->spec.back) << "; }\n";
    html << R"(<div class="korvelle-place korvelle-early"><div class="korvelle-form">)"
         << "<svg" << a("viewBox", "0 0 " + std::to_string(width) + " " + std::to_string(height))
         << R"( aria-hidden="true" stroke-linecap="square" text-anchor="middle" dominant-baseline="central">)";
    for (const PaintCall& call : record().painted)
        html << svgOf(call);
    html << "</svg>";

    int shownCount = 0;
    for (const TextState& text : window->texts) {
        if (!text.shown)
            continue;
        const std::string name = "korvelle-early-" + std::to_string(++shownCount);
        const char* tag = text.spec.kind == platform::TextKind::button ? "button" : "div";
        html << "<" << tag << (text.spec.kind == platform::TextKind::button ? R"( type="button")" : "")
             << a("class", "korvelle-text " + name) << ">" << escaped(text.caption) << "</" << tag << ">";
        // As fractions of the area, so that the frame scales as the program's area does.
        const platform::Bounds& box = text.box;
        const auto part = [](const char* whole, int part, int of) {
            return "calc(" + std::string(whole) + " * " + std::to_string(part) + " / " + std::to_string(of) + ")";
        };
        style << "." << name << " { left: " << part("100%", box.left, width) << "; top: " << part("100%", box.top, height)
              << "; width: " << part("100%", box.right - box.left, width)
              << "; height: " << part("100%", box.bottom - box.top, height)
              << "; font-size: " << part("100cqw", text.spec.fontPixels, width) << "; background: " << css(text.back)
              << "; --dark: " << css(text.shade) << "; }\n";
    }
    html << "</div></div>";

    return Snapshot{html.str(), style.str()};
}

} // namespace tk::headless
