#pragma once
// What the tests check the program against, written once and from first principles: nothing
// here comes from the code under test. Plain C++, for Qt tests, the fuzzer and the engine's
// tests alike.
#include <algorithm>
#include <array>
#include <cmath>
#include <cstdint>
#include <optional>
#include <vector>

namespace oracle {

// A colour as the form run time stores it: r + 256·g + 65536·b.
constexpr std::int32_t rgb(int r, int g, int b) { return r + 256 * g + 65536 * b; }

// The player slots in the order of play: 0 Blue, 1 Red, 2 Green, 3 Yellow.
struct Player {
    const char* name;
    const char* initial; // the mark in a claimed ball
    std::int32_t color;
};
inline constexpr std::array<Player, 4> players{{
    {"Blue", "B", rgb(127, 255, 255)},
    {"Red", "R", rgb(255, 127, 127)},
    {"Green", "G", rgb(127, 255, 127)},
    {"Yellow", "Y", rgb(255, 255, 127)},
}};

// Every straight line of four cells on the 4 × 4 × 4 board, by walking the 26 directions
// from every cell and keeping each line once, from its first cell.
inline std::vector<std::array<int, 4>> straightLines()
{
    std::vector<std::array<int, 4>> lines;
    for (int start = 0; start < 64; ++start)
        for (int d = 0; d < 27; ++d) {
            const int dl = d / 9 - 1, dr = d / 3 % 3 - 1, dc = d % 3 - 1;
            const int l = start / 16, r = start / 4 % 4, c = start % 4;
            const auto inside = [](int v) { return v >= 0 && v <= 3; };
            if (d == 13 || !inside(l + 3 * dl) || !inside(r + 3 * dr) || !inside(c + 3 * dc))
                continue;
            const int step = 16 * dl + 4 * dr + dc;
            if (step < 0 || (inside(l - dl) && inside(r - dr) && inside(c - dc)))
                continue; // walked the other way, or not from the line's first cell
            lines.push_back({start, start + step, start + 2 * step, start + 3 * step});
        }
    return lines;
}

// Whether the point lies in the cell: the half-open parallelogram spanned from the cell's
// back-left corner (70 + 25·col − 15·row, 10 + 20·row + 100·level) by (25, 0) across and
// (−15, 20) toward the front. Tested in exact integers: the board lies within 10..170 across
// and 10..390 down, and from 1 to 512 a float is a whole multiple of 2^-24, so scaled by 2^24
// it loses nothing.
inline bool inCell(int cell, float x, float y)
{
    if (!(x >= 1 && x < 512 && y >= 1 && y < 512))
        return false; // off the board: far off, not finite, or NaN
    constexpr long long unit = 1 << 24;
    const long long X = static_cast<long long>(double(x) * unit), Y = static_cast<long long>(double(y) * unit);
    const int level = cell / 16, row = cell / 4 % 4, col = cell % 4;
    const long long dx = X - (70 + 25 * col - 15 * row) * unit;
    const long long dy = Y - (10 + 20 * row + 100 * level) * unit;
    // (dx, dy) = s·(25, 0) + t·(−15, 20): t = dy / 20 and s = (4·dx + 3·dy) / 100, each in [0, 1).
    return 0 <= dy && dy < 20 * unit && 0 <= 4 * dx + 3 * dy && 4 * dx + 3 * dy < 100 * unit;
}

// The top-left corner of a cell's ball, 25 pixels square: the design's first ball at (62, 4),
// and every other moved as its cell's back-left corner is (25 across a column, 15 back and 20
// down a row, 100 down a level).
struct Corner {
    int x, y;
};
inline Corner ballCorner(int cell)
{
    const int level = cell / 16, row = cell / 4 % 4, col = cell % 4;
    return {62 + 25 * col - 15 * row, 4 + 20 * row + 100 * level};
}

// The cell the point lies in, or none.
inline std::optional<int> cellAt(float x, float y)
{
    for (int cell = 0; cell < 64; ++cell)
        if (inCell(cell, x, y))
            return cell;
    return std::nullopt;
}

// The kinds of straight line by how their cells step: along a row (the column changes), a column
// (the row changes) or a pillar (the level changes), across a diagonal of a plane (two of them
// change, in a level or upright) or through the cube (all three).
enum class LineKind { row, column, pillar, planeDiagonal, cubeDiagonal };
inline LineKind kindOf(const std::array<int, 4>& line)
{
    const int a = line[0], b = line[1];
    const bool level = a / 16 != b / 16, row = a / 4 % 4 != b / 4 % 4, col = a % 4 != b % 4;
    if (level + row + col == 3)
        return LineKind::cubeDiagonal;
    if (level + row + col == 2)
        return LineKind::planeDiagonal;
    return level ? LineKind::pillar : row ? LineKind::column : LineKind::row;
}

// The lines whose balls' middles four points are, as a picture shows a board at a scale and an
// offset of its own (the same across and down): each line whose middles, moved and scaled to the
// points' spread, lie each within the tolerance of a point. Lines that are each other's
// neighbours look alike in a picture without its board's edges: all of them are found.
struct Point {
    double x, y;
};
inline std::vector<std::array<int, 4>> linesSeenAt(const std::vector<Point>& points, double tolerance)
{
    std::vector<std::array<int, 4>> seen;
    if (points.size() != 4)
        return seen;
    const auto middleOf = [](const std::vector<Point>& of) {
        Point m{0, 0};
        for (const Point& p : of)
            m = {m.x + p.x / of.size(), m.y + p.y / of.size()};
        return m;
    };
    const auto spreadOf = [](const std::vector<Point>& of, Point m) {
        double sum = 0;
        for (const Point& p : of)
            sum += (p.x - m.x) * (p.x - m.x) + (p.y - m.y) * (p.y - m.y);
        return std::sqrt(sum);
    };
    const Point pointsMiddle = middleOf(points);
    for (const auto& line : straightLines()) {
        std::vector<Point> balls;
        for (int cell : line) {
            const Corner corner = ballCorner(cell);
            balls.push_back({corner.x + 12.5, corner.y + 12.5});
        }
        const Point ballsMiddle = middleOf(balls);
        const double scale = spreadOf(points, pointsMiddle) / spreadOf(balls, ballsMiddle);
        const bool matches = std::all_of(balls.begin(), balls.end(), [&](Point ball) {
            const Point at{pointsMiddle.x + (ball.x - ballsMiddle.x) * scale, pointsMiddle.y + (ball.y - ballsMiddle.y) * scale};
            return std::any_of(points.begin(), points.end(),
                               [&](Point p) { return std::hypot(p.x - at.x, p.y - at.y) <= tolerance; });
        });
        if (matches)
            seen.push_back(line);
    }
    return seen;
}

// How far two colours stand apart to the eye, from 1 (the same) to 21 (black on white): WCAG
// 2.1's contrast ratio of their relative luminances, from the sRGB components. Text wants 4.5,
// lines and marks 3.
inline double contrast(std::int32_t a, std::int32_t b)
{
    const auto luminance = [](std::int32_t c) {
        const auto linear = [](int component) {
            const double v = component / 255.0;
            return v <= 0.04045 ? v / 12.92 : std::pow((v + 0.055) / 1.055, 2.4);
        };
        return 0.2126 * linear(c & 0xff) + 0.7152 * linear((c >> 8) & 0xff) + 0.0722 * linear((c >> 16) & 0xff);
    };
    const double la = luminance(a), lb = luminance(b);
    return (std::max(la, lb) + 0.05) / (std::min(la, lb) + 0.05);
}

} // namespace oracle
