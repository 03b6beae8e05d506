/*
 * Fits one strength per player to the two-player results, taking i to beat j with probability
 * strength[i] / (strength[i] + strength[j]) and a tie as half a win. rate gathers games and scores
 * into symmetric tables, iterates the strengths, then inverts the fit's information matrix for the
 * error margins. Ratings are Elo differences from the first rated player, who stands at 0.
 */
#include "bench/tournament/ratings.h"

#include <algorithm>
#include <array>
#include <cmath>

namespace tournament {
namespace {

constexpr double eloScale = 400 / 2.302585092994046; // Elo points per unit of natural log odds
constexpr double z95 = 1.959963984540054;
// Added to each pairing so that a clean sweep still gives finite ratings: 10 wins in 10 games
// count as 10.5 points to 0.5. Without it the loser's strength would fall to 0 and its logarithm
// to minus infinity.
constexpr double priorTies = 1;
constexpr int rounds = 20'000;
constexpr Kind anchor = Kind::random;

using Matrix = std::array<std::array<double, kindCount>, kindCount>;

// The inverse of the first size rows and columns, by Gauss–Jordan elimination with partial pivoting.
Matrix inverse(Matrix a, int size)
{
    Matrix inv{};
    for (int i = 0; i < size; ++i)
        inv[i][i] = 1;
    for (int col = 0; col < size; ++col) {
        int pivot = col;
        for (int row = col + 1; row < size; ++row)
            if (std::abs(a[row][col]) > std::abs(a[pivot][col]))
                pivot = row;
        std::swap(a[col], a[pivot]);
        std::swap(inv[col], inv[pivot]);
        // Kept aside because the loop overwrites a[col][col] while still dividing by it. The
        // matrix must be invertible, or this is 0.
        const double scale = a[col][col];
        for (int k = 0; k < size; ++k)
            a[col][k] /= scale, inv[col][k] /= scale;
        for (int row = 0; row < size; ++row)
            if (row != col && a[row][col] != 0) {
                const double factor = a[row][col];
                for (int k = 0; k < size; ++k)
                    a[row][k] -= factor * a[col][k], inv[row][k] -= factor * inv[col][k];
            }
    }
    return inv;
}

} // namespace

std::vector<Rating> rate(const std::vector<Standing>& standings)
{
    Matrix games{}, score{}; // games[i][j], and i's score in them
    for (const Standing& s : standings) {
        if (s.pairing.lineup.size() != 2 || s.pairing.lineup[0] == s.pairing.lineup[1])
            continue;
        const int a = static_cast<int>(s.pairing.lineup[0]), b = static_cast<int>(s.pairing.lineup[1]);
        const double ties = s.outcomes[tie] + priorTies;
        // Adds to one entry and copies the sum to its mirror, so a pair may be listed in either
        // order.
        games[a][b] = games[b][a] += s.games + priorTies;
        score[a][b] += s.outcomes[win] + ties / 2;
        score[b][a] += s.outcomes[loss] + ties / 2;
    }
    std::vector<int> rated; // the anchor first, if it played
    for (int k = 0; k < kindCount; ++k) {
        const bool played = std::any_of(games[k].begin(), games[k].end(), [](double n) { return n > 0; });
        if (played)
            rated.insert(static_cast<Kind>(k) == anchor ? rated.begin() : rated.end(), k);
    }
    if (rated.empty())
        return {};
    // The strengths by minorisation–maximisation: each one's score over what it would score.
    std::array<double, kindCount> strength;
    strength.fill(1);
    for (int round = 0; round < rounds; ++round)
        for (int i : rated) {
            // Strengths already updated in this round are used at once. From equal strengths, 10.5
            // points in 11 games give 10.5 / (11 / 2), about 1.91. The prior keeps total above 0,
            // and a rated player has an opponent, so expected is too.
            double total = 0, expected = 0;
            for (int j : rated)
                if (games[i][j] > 0) {
                    total += score[i][j];
                    expected += games[i][j] / (strength[i] + strength[j]);
                }
            strength[i] = total / expected;
        }
    // The fit's information in log strengths, the first rated held at 0.
    const int size = static_cast<int>(rated.size()) - 1;
    Matrix information{};
    // Row x stands for rated[x + 1]. Games against the first rated player (y = 0) count on the
    // diagonal only, since only differences are determined and keeping its row would make the
    // matrix singular.
    for (int x = 0; x < size; ++x)
        for (int y = 0; y <= size; ++y) {
            const int i = rated[x + 1], j = rated[y];
            if (i == j || games[i][j] == 0)
                continue;
            const double p = strength[i] / (strength[i] + strength[j]);
            const double v = games[i][j] * p * (1 - p);
            information[x][x] += v;
            if (y > 0)
                information[x][y - 1] -= v;
        }
    const Matrix covariance = inverse(information, size);
    std::vector<Rating> ratings;
    for (std::size_t x = 0; x < rated.size(); ++x) {
        const int k = rated[x];
        Rating rating{static_cast<Kind>(k), eloScale * std::log(strength[k] / strength[rated[0]]), 0, 0};
        // The margin is for the difference from the first rated player, whose own stays 0.
        if (x > 0)
            rating.half95 = z95 * eloScale * std::sqrt(covariance[x - 1][x - 1]);
        // Takes the prior back out, one per opponent, which fits one standing per pair.
        for (int j = 0; j < kindCount; ++j)
            rating.games += static_cast<int>(games[k][j] - (games[k][j] > 0 ? priorTies : 0));
        ratings.push_back(rating);
    }
    std::sort(ratings.begin(), ratings.end(), [](const Rating& a, const Rating& b) { return a.elo > b.elo; });
    return ratings;
}

} // namespace tournament
