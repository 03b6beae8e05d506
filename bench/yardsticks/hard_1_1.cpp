// Hard 1.1 as a yardstick: the frozen engine behind the common interface, its seed drawn from
// the seat's random source.
#include "bench/hard_1_1/engine.h"
#include "bench/yardsticks/yardstick.h"

namespace yardsticks {

int hardOneOneMove(const computer::Position& position, Random& random)
{
    const hard11::Position frozen{position.cells, position.players, position.turn};
    return hard11::hardMove(frozen, random.next());
}

} // namespace yardsticks
