/*
 * Plays one game to a full board and scores it from the subject's side. playGame seats the lineup,
 * gives every seat its own random source and asks moveOf for a cell turn by turn, checking each
 * answer before it goes on the board. Lines are counted once, after the last move. The working
 * state is local to the call, so games share nothing here.
 */
#include "bench/tournament/match.h"

#include "rules/lines.h"

#include <algorithm>

namespace tournament {
namespace {

constexpr std::uint64_t tournamentSeed = 0x746f75726e6579u;
constexpr int seatBits = 2; // four seats at most

// The seat fills the low two bits and the game the rest, so no two seats share an input: game 3,
// seat 2 gives 3 * 4 + 2 = 14. A seat of 4 would collide with seat 0 of the next game.
std::uint64_t seedOf(int game, int seat)
{
    yardsticks::Random mix(tournamentSeed ^ (static_cast<std::uint64_t>(game) << seatBits | static_cast<std::uint64_t>(seat)));
    return mix.next();
}

std::array<int, 4> finalLines(const computer::Position& position)
{
    std::array<int, 4> lines{};
    for (const rules::Line& line : rules::lines)
        for (int slot = 0; slot < position.players; ++slot)
            if (std::all_of(line.begin(), line.end(), [&](int c) { return position.cells[slot] >> c & 1; }))
                ++lines[slot];
    return lines;
}

} // namespace

std::string nameOf(const Pairing& pairing)
{
    std::string name = nameOf(pairing.lineup[0]);
    name += " v";
    for (std::size_t i = 1; i < pairing.lineup.size(); ++i)
        name += std::string(" ") + nameOf(pairing.lineup[i]);
    if (!pairing.rotate)
        name += " (first seat)";
    return name;
}

Game playGame(const Pairing& pairing, int game)
{
    const int players = static_cast<int>(pairing.lineup.size());
    // With three players, game 4 has shift 1: seat 0 gets lineup[2], seat 1 the subject, seat 2
    // lineup[1].
    const int shift = pairing.rotate ? game % players : 0;
    Game result;
    result.subjectSeat = shift;
    std::array<Kind, 4> seat{};
    std::vector<yardsticks::Random> random;
    for (int s = 0; s < players; ++s) {
        seat[s] = pairing.lineup[(s + players - shift) % players];
        random.emplace_back(seedOf(game, s));
    }
    computer::Position position;
    position.players = players;
    for (int move = 0; move < 64; ++move) {
        const int s = position.turn;
        const Move chosen = moveOf(seat[s], position, random[s]);
        result.secondsByKind[static_cast<int>(seat[s])].push_back(chosen.seconds);
        if (s == result.subjectSeat) {
            result.subjectSeconds.push_back(chosen.seconds);
            result.subjectPlayouts += chosen.playouts;
        }
        // The range is tested first because a shift by a negative count or by 64 is undefined.
        const bool free = chosen.cell >= 0 && chosen.cell < 64 && !(yardsticks::occupiedOf(position) >> chosen.cell & 1);
        // On this early return the outcome is still the default tie and the lines are 0, so a
        // caller must look at fault before using the result.
        if (chosen.refusal || !free) {
            result.fault = std::string(nameOf(seat[s])) + " in game " + std::to_string(game) + ", move " + std::to_string(move) + ": " +
                           (chosen.refusal ? std::string("the engine refused a position of play: ") + chosen.refusal
                                           : "cell " + std::to_string(chosen.cell) + " is not free");
            return result;
        }
        position.cells[s] |= std::uint64_t{1} << chosen.cell;
        position.turn = (s + 1) % players;
    }
    const std::array<int, 4> lines = finalLines(position);
    double others = 0;
    for (int s = 0; s < players; ++s)
        if (s != result.subjectSeat)
            others += lines[s];
    result.subjectLines = lines[result.subjectSeat];
    result.otherLines = others / (players - 1);
    // As the game decides: a win is strictly the most lines, anything else a tie for everyone.
    const int most = *std::max_element(lines.begin(), lines.begin() + players);
    // Only the seats in play are compared, as unused slots hold 0. Lines of 5, 3 and 5 are a tie
    // even for the seat with 3.
    if (std::count(lines.begin(), lines.begin() + players, most) > 1)
        result.outcome = Outcome::tie;
    else if (result.subjectLines == most)
        result.outcome = Outcome::win;
    else
        result.outcome = Outcome::loss;
    if (result.outcome != Outcome::tie) {
        const int winnerSeat = static_cast<int>(std::find(lines.begin(), lines.begin() + players, most) - lines.begin());
        // Undoes the seating: with three players and shift 1, a win from seat 0 belongs to
        // lineup[2].
        result.winner = (winnerSeat + players - shift) % players;
    }
    return result;
}

} // namespace tournament
