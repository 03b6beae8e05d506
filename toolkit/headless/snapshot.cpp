#include "toolkit/headless/snapshot.h"
#include "toolkit/headless/headless.h"
#include "toolkit/words.h"

#include <algorithm>
#include <cstdio>
#include <sstream>
#include <string>
#include <vector>

namespace tk::headless {

namespace {

std::string number(double value) // short: the page carries every digit
{
    char text[32];
    std::snprintf(text, sizeof text, "%.4f", value);
    std::string shown = text;
    // Four decimals are printed, so the zeros stripped here are decimals and the point stops the
    // stripping: 12.5000 becomes 12.5, while 100.0000 becomes "100." and loses its point below.
    shown.erase(shown.find_last_not_of('0') + 1);
    if (shown.back() == '.')
        shown.pop_back();
    return shown;
}

// The helper a() writes its value as given, so a caption or title has to pass through here first.
// The apostrophe is left alone, which is enough because attributes are put in double quotes.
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
               a("stroke", cssColor(call.outline)) + a("stroke-width", call.path.width) +
               (call.path.roundEnds ? a("stroke-linecap", "round") : "") + "/>";
    case PaintCall::ellipse:
        return "<ellipse" + a("cx", box.left + box.width / 2) + a("cy", box.top + box.height / 2) + a("rx", box.width / 2) +
               a("ry", box.height / 2) + a("fill", call.fill ? cssColor(*call.fill) : "none") + a("stroke", cssColor(call.outline)) +
               a("stroke-width", call.size) + "/>";
    case PaintCall::text:
        return "<text" + a("x", box.left + box.width / 2) + a("y", box.top + box.height / 2) + a("font-size", call.size) +
               a("fill", cssColor(call.outline)) + ">" + escaped(call.letters) + "</text>";
    }
    return {};
}

// A menu item's control on the page's bar: a button for a command, a check box for a check
// item, a radio button for a choice (its group named by the first choice of its run).
std::string controlOf(const MenuState& item, std::size_t run)
{
    const std::string caption = escaped(withoutAccessKey(item.caption));
    const std::string state = std::string(item.checked ? " checked" : "") + (item.enabled ? "" : " disabled");
    // Its shortcut in its tooltip, and named for screen readers, as page.js gives them.
    const std::string shortcut = shortcutText(item.spec.shortcut);
    const std::string tip = shortcut.empty() ? "" : a("title", shortcut);
    const std::string keys = shortcut.empty() ? "" : a("aria-keyshortcuts", shortcutText(item.spec.shortcut, true));
    if (item.spec.kind == MenuKind::command)
        return R"(<button type="button")" + tip + keys + state + ">" + caption + "</button>";
    return "<label" + tip + "><input" + a("type", item.spec.kind == MenuKind::check ? "checkbox" : "radio") +
           a("name", "korvelle-early-" + std::to_string(run)) + keys + state + ">" + caption + "</label>";
}

// The form's menus as the page's bar: a group of controls for each menu, in which a heading
// opens a group it names and a separator closes one; without what a page leaves out (Quit, as
// a page cannot close its tab, and the zoom, the browser's), and no menu where nothing is left.
std::string barOf(const std::vector<MenuState>& items, const std::string& title)
{
    std::string bar = R"(<div class="korvelle-bar korvelle-early-bar" role="toolbar")" + a("aria-label", escaped(title)) + ">";
    for (std::size_t menu = 0; menu < items.size(); ++menu) {
        if (items[menu].parent >= 0 || !onAPage(items[menu].spec.role))
            continue;
        const auto onTheBar = [&](const MenuState& item) {
            return item.parent == static_cast<int>(menu) && onAPage(item.spec.role);
        };
        if (std::none_of(items.begin() + menu + 1, items.end(), onTheBar))
            continue;
        bar += R"(<fieldset class="korvelle-menu")" + std::string(items[menu].enabled ? "" : " disabled") + "><legend>" +
               escaped(withoutAccessKey(items[menu].caption)) + "</legend>";
        bool inGroup = false;
        std::size_t run = 0; // the first item of the run of choices this item is in; 0: none
        for (std::size_t at = menu + 1; at < items.size(); ++at) {
            const MenuState& item = items[at];
            if (!onTheBar(item))
                continue;
            const MenuKind kind = item.spec.kind;
            run = kind != MenuKind::choice ? 0 : run != 0 ? run : at;
            if ((kind == MenuKind::separator || kind == MenuKind::heading) && inGroup) {
                bar += "</div>";
                inGroup = false;
            }
            if (kind == MenuKind::separator) {
                bar += R"(<hr class="korvelle-separator">)";
            } else if (kind == MenuKind::heading) {
                const std::string id = "korvelle-early-heading-" + std::to_string(at);
                bar += R"(<div class="korvelle-group" role="group")" + a("aria-labelledby", id) +
                       R"(><span class="korvelle-heading")" + a("id", id) + ">" +
                       escaped(withoutAccessKey(item.caption)) + "</span>";
                inGroup = true;
            } else {
                bar += controlOf(item, run);
            }
        }
        bar += std::string(inGroup ? "</div>" : "") + "</fieldset>";
    }
    return bar + "</div>";
}

} // namespace

std::string cssColor(Color c)
{
    return "rgb(" + std::to_string(RedOf(c)) + "," + std::to_string(GreenOf(c)) + "," + std::to_string(BlueOf(c)) + ")";
}

std::string svgElements(const std::vector<PaintCall>& calls)
{
    std::string svg;
    for (const PaintCall& call : calls)
        svg += svgOf(call);
    return svg;
}

std::optional<Snapshot> snapshot(const Form& form)
{
    paintAll(form);
    const auto window = windowState(form);
    if (!window)
        return std::nullopt;
    const int width = window->spec.width, height = window->spec.height;
    const std::string size = std::to_string(width) + " / " + std::to_string(height);

    std::ostringstream html, style;
    // The room and the place take their sizes from the page's style, as the program's area does.
    style << "/* The game's first frame, written by the build from the program's own. */\n"
          << ":root { --korvelle-window: " << cssColor(tk::WindowBackground) << "; --korvelle-window-text: " << cssColor(tk::WindowText)
          << "; --korvelle-label-text: " << cssColor(tk::WindowText) << "; --korvelle-light: " << cssColor(tk::ButtonHighlight)
          << "; }\n"
          << ".korvelle-room { --korvelle-width: " << width << "; --korvelle-height: " << height << "; }\n"
          // The window's ground, which the page's appearances set as the program's are.
          << ".korvelle-early .korvelle-form { width: 100%; height: 100%; container-type: size; --korvelle-px: calc(100cqw / "
          << width << "); background: var(--korvelle-window, " << cssColor(window->spec.back) << "); }\n";
    html << R"(<div class="korvelle-room korvelle-early"><div class="korvelle-place"><div class="korvelle-form">)"
         << "<svg" << a("viewBox", "0 0 " + std::to_string(width) + " " + std::to_string(height))
         << R"( aria-hidden="true" stroke-linecap="square" text-anchor="middle" dominant-baseline="central">)";
    html << svgElements(record().painted) << "</svg>";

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
              << "; font-size: " << part("100cqw", text.spec.fontPixels, width) << "; background: " << cssColor(text.back)
              << "; --dark: " << cssColor(text.shade) << "; }\n";
    }
    html << "</div></div></div>" << barOf(menus(form), window->spec.title);

    return Snapshot{html.str(), style.str()};
}

} // namespace tk::headless
