#pragma once
// Pictures for the program to carry, taken from a form the build runs here: its visible shapes
// and lines, back to front, as toolkit/picture.h paints them again; and a picture as the page's
// SVG draws it.
#include "toolkit/picture.h"

#include <string>
#include <vector>

namespace tk {
class Form;
} // namespace tk

namespace tk::headless {

// The loaded form's visible shapes (without their captions) and lines, back to front.
std::vector<PictureElement> pictureOf(const Form& form);
// The box of whole logical pixels the elements paint in, each side a pixel wider.
platform::Bounds boxOf(const std::vector<PictureElement>& elements);
// The picture painted at scale 1 as SVG elements, in its own box's pixels from (0, 0).
std::string svgOf(const ShippedPicture& picture);

} // namespace tk::headless
