#pragma once
#include <cstdint>

namespace tk {

// A colour as the form run time stores it: r + 256·g + 65536·b.
using Color = std::int32_t;

constexpr Color RGB(int r, int g, int b) { return r + 256 * g + 65536 * b; }

constexpr int RedOf(Color c) { return c & 0xff; }
constexpr int GreenOf(Color c) { return (c >> 8) & 0xff; }
constexpr int BlueOf(Color c) { return (c >> 16) & 0xff; }

} // namespace tk
