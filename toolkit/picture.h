#pragma once
// Pictures the program carries: shapes and lines as a form paints them, taken from a form of the
// program's own at build time (toolkit/headless/picture.h) and painted again, by the same rules
// as the form's, at whatever scale they are shown.
#include "toolkit/controls.h"
#include "toolkit/platform.h"

#include <span>
#include <string>
#include <string_view>
#include <variant>

namespace tk {

using PictureElement = std::variant<ShapeDesign, LineDesign>;

// A picture's elements, back to front, in the logical pixels of the form they were taken from,
// and the box of that form's pixels that the picture shows.
struct ShippedPicture {
    std::string_view name;
    platform::Bounds box;
    std::span<const PictureElement> elements;
};

namespace detail {

// The pictures this program carries, made by its build; none in a program that shows none.
std::span<const ShippedPicture> shippedPictures();
const ShippedPicture* shippedPicture(std::string_view name);

// A shape (with its caption, if any) and a line as a form paints them.
void paintShape(platform::Canvas& canvas, const ShapeDesign& shape, const std::string& caption);
void paintLine(platform::Canvas& canvas, const LineDesign& line);

// A shipped picture shown at a scale of its own (0.5: at half its size), as a guide shows it.
class ShownPicture final : public platform::Picture {
public:
    ShownPicture(const ShippedPicture& picture, double scale) : picture_(picture), scale_(scale) {}
    int width() const override;
    int height() const override;
    Color ground() const override;
    void paint(platform::Canvas& canvas) const override;

private:
    const ShippedPicture& picture_;
    double scale_;
};

} // namespace detail

} // namespace tk
