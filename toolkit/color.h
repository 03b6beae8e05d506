#pragma once
#include <cstdint>

namespace tk {

// A colour as the form run time stores it: r + 256·g + 65536·b.
using Color = std::int32_t;

constexpr Color RGB(int r, int g, int b) { return r + 256 * g + 65536 * b; }

// The system's colours, which a form and its controls take unless their design names others.
inline constexpr Color WindowBackground = RGB(255, 255, 255);
inline constexpr Color WindowText = RGB(0, 0, 0);
// The light edges of a raised button's bevel; the dark ones are a shade of its back colour.
inline constexpr Color ButtonHighlight = RGB(255, 255, 255);

constexpr int RedOf(Color c) { return c & 0xff; }
constexpr int GreenOf(Color c) { return (c >> 8) & 0xff; }
constexpr int BlueOf(Color c) { return (c >> 16) & 0xff; }

} // namespace tk
