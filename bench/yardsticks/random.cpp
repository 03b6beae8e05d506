// The random yardstick: the floor every strength must clear.
#include "bench/yardsticks/yardstick.h"

#include <bit>
#include <cstdint>

namespace yardsticks {

int randomMove(const computer::Position& position, Random& random)
{
    std::uint64_t free = ~occupiedOf(position);
    if (!free)
        return -1;
    for (std::uint32_t skip = random.below(static_cast<std::uint32_t>(std::popcount(free))); skip > 0; --skip)
        free &= free - 1;
    return std::countr_zero(free);
}

} // namespace yardsticks
