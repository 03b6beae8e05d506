/*
 * Turns a form's visible shapes and lines into a list of designs, works out the box such a list
 * needs, and renders a carried picture as SVG text. The first two only read what they are given;
 * svgOf paints through the shared headless record and leaves it empty, so whatever a caller still
 * wants from the record must be read before.
 */
#include "toolkit/headless/picture.h"
#include "toolkit/access.h"
#include "toolkit/headless/headless.h"
#include "toolkit/headless/snapshot.h"

#include <algorithm>
#include <cmath>

namespace tk::headless {

std::vector<PictureElement> pictureOf(const Form& form)
{
    std::vector<PictureElement> elements;
    const detail::FormWindow* window = detail::Access::window(form);
    if (!window)
        return elements;
    for (const Drawn* drawn : window->stack()) {
        if (!drawn->Visible())
            continue;
        if (const auto* shape = dynamic_cast<const Shape*>(drawn))
            elements.emplace_back(shape->design());
        else if (const auto* line = dynamic_cast<const Line*>(drawn))
            elements.emplace_back(line->design());
    }
    return elements;
}

platform::Bounds boxOf(const std::vector<PictureElement>& elements)
{
    // Starts inside out, so the first element sets every side; with no elements these values would
    // remain, hence the early return below.
    float left = 1e9f, top = 1e9f, right = -1e9f, bottom = -1e9f;
    const auto take = [&](float x1, float y1, float x2, float y2) {
        left = std::min({left, x1, x2});
        top = std::min({top, y1, y2});
        right = std::max({right, x1, x2});
        bottom = std::max({bottom, y1, y2});
    };
    // A line from (2, 3) to (10, 3) takes 2 to 11 across and 3 to 4 down, and alone gives the box
    // {1, 2, 12, 5}.
    for (const PictureElement& element : elements) {
        if (const auto* shape = std::get_if<ShapeDesign>(&element))
            take(shape->Left, shape->Top, shape->Left + shape->Width, shape->Top + shape->Height);
        else if (const auto* line = std::get_if<LineDesign>(&element))
            take(std::min(line->X1, line->X2), std::min(line->Y1, line->Y2), std::max(line->X1, line->X2) + 1,
                 std::max(line->Y1, line->Y2) + 1); // a line covers the pixels its ends name
    }
    if (elements.empty())
        return {0, 0, 0, 0};
    // Floor and ceil round outwards below zero too, where a bare cast would cut -0.5 to 0.
    return {static_cast<int>(std::floor(left)) - 1, static_cast<int>(std::floor(top)) - 1,
            static_cast<int>(std::ceil(right)) + 1, static_cast<int>(std::ceil(bottom)) + 1};
}

std::string svgOf(const ShippedPicture& picture)
{
    // Calls recorded earlier would otherwise be drawn into this SVG.
    clear();
    paintPicture(detail::ShownPicture(picture, 1));
    std::string svg = svgElements(record().painted);
    clear();
    return svg;
}

} // namespace tk::headless
