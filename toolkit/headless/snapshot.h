#pragma once
// A loaded form's picture as the web platform's page would show it before its program runs:
// the painted calls as SVG and the visible labels and buttons as HTML, with their places as CSS.
#include "toolkit/headless/headless.h"

#include <optional>
#include <string>
#include <vector>

namespace tk {
class Form;
} // namespace tk

namespace tk::headless {

struct Snapshot {
    std::string html, css;
};

// Paints the form at scale 1; nothing while it is not loaded.
std::optional<Snapshot> snapshot(const Form& form);

// A colour as the page's SVG and style write it, "rgb(r,g,b)": a selector of a colour drawn so
// matches it.
std::string cssColor(Color c);

// Paint calls made at scale 1 as SVG elements, as the page's canvas draws them.
std::string svgElements(const std::vector<PaintCall>& calls);

} // namespace tk::headless
