// The computer player's time per move where it is slowest: built as the page builds the game and
// run in the browser by engine_web.mjs, it plays whole games of every strength against Hard with
// varied seeds and prints the wall time of each strength's moves.
#include "computer/engine.h"

#include <algorithm>
#include <array>
#include <chrono>
#include <cstdint>
#include <cstdio>
#include <vector>

int main()
{
    using Clock = std::chrono::steady_clock;
    constexpr int games = 6;
    const std::array<const char*, 3> names = {"Easy", "Medium", "Hard"};
    const std::array<computer::Strength, 3> strengths = {computer::Strength::easy, computer::Strength::medium, computer::Strength::hard};
    for (int s = 0; s < 3; ++s) {
        std::vector<double> ms;
        for (int game = 0; game < games; ++game) {
            computer::Position position;
            position.players = 2 + game % 3;
            for (int move = 0; move < 64; ++move) {
                const bool timed = position.turn == 0;
                const auto start = Clock::now();
                const computer::Choice choice = computer::chooseMove(position, timed ? strengths[s] : computer::Strength::hard,
                                                                     static_cast<std::uint64_t>(1000 * game + move));
                const double spent = std::chrono::duration<double, std::milli>(Clock::now() - start).count();
                if (!choice) {
                    std::printf("engine refused: %s\n", computer::refusalText(choice.refusal));
                    return 1;
                }
                if (timed)
                    ms.push_back(spent);
                position.cells[position.turn] |= std::uint64_t{1} << choice.cell;
                position.turn = (position.turn + 1) % position.players;
            }
        }
        std::sort(ms.begin(), ms.end());
        std::printf("  %-8s %4zu moves  median %7.2f ms  99th %7.2f ms  worst %7.2f ms\n", names[s], ms.size(), ms[ms.size() / 2],
                    ms[(ms.size() - 1) * 99 / 100], ms.back());
    }
    std::printf("done\n");
}
