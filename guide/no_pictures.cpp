// The pictures of a program that carries none: the tool that draws them, and the page's
// program, whose page shows its own.
#include "toolkit/picture.h"

namespace tk::detail {
std::span<const ShippedPicture> shippedPictures() { return {}; }
} // namespace tk::detail
