#pragma once
// Where the canvas draws, in device pixels, what the core places in logical ones: one rule for
// every platform, so that they all draw the same pixels.
#include "toolkit/color.h"
#include "toolkit/platform.h"

#include <algorithm>
#include <cmath>

namespace tk::detail {

// A line this many logical pixels wide on a device of this scale: a whole number of device
// pixels wide, its middle snapped so that it covers whole device pixels. At a scale of 1.25 or
// 1.5 a line at a pixel's middle would be smeared grey over two or three device pixels.
inline platform::DeviceLine snapLine(float x1, float y1, float x2, float y2, int width, double scale)
{
    const double pixels = std::max(1.0, std::round(width * scale));
    const auto snap = [&](float v) { return std::round((v + 0.5) * scale - pixels / 2) + pixels / 2; };
    return {snap(x1), snap(y1), snap(x2), snap(y2), pixels};
}

// An ellipse inscribed in a box of whole logical pixels has its outline through the middles of
// the box's first and last pixels: a box 25 pixels wide is outlined on its pixels 0 and 24.
inline platform::DeviceBox ellipseBox(float left, float top, float width, float height, double scale)
{
    return {(left + 0.5) * scale, (top + 0.5) * scale, (width - 1.0) * scale, (height - 1.0) * scale};
}

// The dark side of a button's bevel: each channel of its face times 100/160.
constexpr Color bevelShade(Color face)
{
    return RGB(RedOf(face) * 100 / 160, GreenOf(face) * 100 / 160, BlueOf(face) * 100 / 160);
}

} // namespace tk::detail
