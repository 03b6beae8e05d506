/*
 * Finds a carried picture by name and paints it smaller or larger than the form it came from.
 * Painting shifts each element so the picture's box starts at 0,0, then hands it to the form's own
 * paint functions through a canvas that reports a multiplied scale.
 */
#include "toolkit/picture.h"
#include "toolkit/appearance.h"

#include <cmath>

namespace tk::detail {

namespace {
// The canvas of a guide's window, at the scale the picture is shown at inside it.
class ScaledCanvas final : public platform::Canvas {
public:
    ScaledCanvas(platform::Canvas& canvas, double scale) : canvas_(canvas), scale_(canvas.scale() * scale) {}
    double scale() const override { return scale_; }
    void ellipse(const platform::DeviceBox& box, double pen, std::optional<Color> fill, Color outline) override
    {
        // Boxes, lines and text sizes arrive in device pixels, already worked out from scale();
        // scaling them here would apply the factor twice.
        canvas_.ellipse(box, pen, fill, outline);
    }
    void line(const platform::DeviceLine& line, Color color) override { canvas_.line(line, color); }
    void text(const platform::DeviceBox& box, const std::string& text, double pixels, Color color) override
    {
        canvas_.text(box, text, pixels, color);
    }

private:
    platform::Canvas& canvas_;
    double scale_;
};
} // namespace

// Null where no picture has the name; of duplicates, the first wins.
const ShippedPicture* shippedPicture(std::string_view name)
{
    for (const ShippedPicture& picture : shippedPictures())
        if (picture.name == name)
            return &picture;
    return nullptr;
}

// Rounded up so that a part pixel still fits: 101 wide at 0.5 gives 51.
int ShownPicture::width() const { return static_cast<int>(std::ceil((picture_.box.right - picture_.box.left) * scale_)); }
int ShownPicture::height() const { return static_cast<int>(std::ceil((picture_.box.bottom - picture_.box.top) * scale_)); }

Color ShownPicture::ground() const { return shown(WindowBackground, Role::ground); }

void ShownPicture::paint(platform::Canvas& canvas) const
{
    ScaledCanvas scaled(canvas, scale_);
    const auto left = static_cast<float>(picture_.box.left), top = static_cast<float>(picture_.box.top);
    for (const PictureElement& element : picture_.elements) {
        if (const auto* shape = std::get_if<ShapeDesign>(&element)) {
            // A copy, as the elements are shared and const. With the box's left at 40, a shape at
            // 100 moves to 60, still unscaled.
            ShapeDesign moved = *shape;
            moved.Left -= left;
            moved.Top -= top;
            paintShape(scaled, moved, {});
        } else {
            // A third kind of element would make this get throw.
            LineDesign moved = std::get<LineDesign>(element);
            moved.X1 -= left;
            moved.X2 -= left;
            moved.Y1 -= top;
            moved.Y2 -= top;
            paintLine(scaled, moved);
        }
    }
}

} // namespace tk::detail
