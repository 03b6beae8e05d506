#pragma once
// The kinds of line a picture of the five kinds shows, read from its pixels alone, at whatever
// size it is shown: its panels are the stretches across where the players' colours are, apart
// from each other; a panel's balls, touching or cut by a line drawn over them, are not told
// apart, but the box they fill is. Of the oracle's lines, those whose balls would fill a box of
// that shape at some scale, and whose balls' middles are then of the panel's colour, are the
// lines the panel may show.
#include "tests/oracles.h"

#include <QImage>
#include <QStringList>

#include <algorithm>
#include <map>
#include <optional>
#include <vector>

namespace seen {

struct Panel {
    QRgb color;
    QRect box; // where its colour is
};

inline std::optional<QRgb> playerColorOf(QRgb pixel)
{
    for (const oracle::Player& player : oracle::players)
        if ((pixel & 0xffffff) == ((player.color & 255) << 16 | ((player.color >> 8) & 255) << 8 | ((player.color >> 16) & 255)))
            return pixel | 0xff000000;
    return std::nullopt;
}

// The panels left to right: runs of columns with a player's colour (a thin line across a ball does
// not part it), grouped where they stand less than two balls apart (a diagonal's balls may stand
// a ball apart across; panels stand further apart than that). A ball is as wide as the narrowest
// run.
inline std::vector<Panel> panels(const QImage& picture)
{
    const QImage image = picture.convertToFormat(QImage::Format_RGB32);
    constexpr int thinLine = 3; // pixels
    std::vector<QRect> runs;
    for (int x = 0; x < image.width(); ++x) {
        QRect column;
        for (int y = 0; y < image.height(); ++y)
            if (playerColorOf(image.pixel(x, y)))
                column |= QRect(x, y, 1, 1);
        if (column.isNull())
            continue;
        if (!runs.empty() && runs.back().right() >= x - thinLine - 1) // a line drawn over a ball parts it
            runs.back() |= column;
        else
            runs.push_back(column);
    }
    if (runs.empty())
        return {};
    const int ball = std::min_element(runs.begin(), runs.end(), [](QRect a, QRect b) { return a.width() < b.width(); })->width();
    std::vector<QRect> groups{runs.front()};
    for (std::size_t at = 1; at < runs.size(); ++at) {
        if (runs[at].left() - groups.back().right() <= 2 * ball)
            groups.back() |= runs[at];
        else
            groups.push_back(runs[at]);
    }
    std::vector<Panel> found;
    for (const QRect& group : groups) {
        std::map<QRgb, int> counts;
        for (int x = group.left(); x <= group.right(); ++x)
            for (int y = group.top(); y <= group.bottom(); ++y)
                if (const auto color = playerColorOf(image.pixel(x, y)))
                    ++counts[*color];
        const QRgb color = std::max_element(counts.begin(), counts.end(), [](auto a, auto b) { return a.second < b.second; })->first;
        QRect box;
        for (int x = group.left(); x <= group.right(); ++x)
            for (int y = group.top(); y <= group.bottom(); ++y)
                if ((image.pixel(x, y) | 0xff000000) == color)
                    box |= QRect(x, y, 1, 1);
        found.push_back({color, box});
    }
    return found;
}

// The kind of line a panel shows, if some line of the board fits it and every line that fits is
// of one kind.
inline std::optional<oracle::LineKind> kindSeen(const QImage& picture, const Panel& panel)
{
    const QImage image = picture.convertToFormat(QImage::Format_RGB32);
    constexpr double ballBox = 25; // a ball's box at the board's size; its fill is a little less
    std::vector<std::array<int, 4>> fitting;
    for (const auto& line : oracle::straightLines()) {
        double left = 1e9, top = 1e9, right = -1e9, bottom = -1e9;
        for (int cell : line) {
            const oracle::Corner c = oracle::ballCorner(cell);
            left = std::min(left, double(c.x));
            top = std::min(top, double(c.y));
            right = std::max(right, double(c.x));
            bottom = std::max(bottom, double(c.y));
        }
        // The box is the balls' spread at the picture's scale and one ball's fill across: two
        // equations for the two (no line spreads as far across as down).
        const double scale = (panel.box.width() - panel.box.height()) / ((right - left) - (bottom - top));
        const double fill = panel.box.width() - scale * (right - left);
        if (scale <= 0 || fill < 0.6 * scale * ballBox || fill > 1.05 * scale * ballBox)
            continue;
        const bool filled = std::all_of(line.begin(), line.end(), [&](int cell) {
            const oracle::Corner c = oracle::ballCorner(cell);
            const int x = int(panel.box.left() + (c.x - left) * scale + fill / 2);
            const int y = int(panel.box.top() + (c.y - top) * scale + fill / 2);
            for (int dy = -1; dy <= 1; ++dy)
                for (int dx = -1; dx <= 1; ++dx)
                    if (image.rect().contains(x + dx, y + dy) && (image.pixel(x + dx, y + dy) | 0xff000000) == panel.color)
                        return true;
            return false;
        });
        if (filled)
            fitting.push_back(line);
    }
    if (fitting.empty() ||
        std::any_of(fitting.begin(), fitting.end(), [&](const auto& l) { return oracle::kindOf(l) != oracle::kindOf(fitting[0]); }))
        return std::nullopt;
    return oracle::kindOf(fitting[0]);
}

inline QString nameOf(std::optional<oracle::LineKind> kind)
{
    if (!kind)
        return "no one kind of line";
    switch (*kind) {
    case oracle::LineKind::row: return "a row";
    case oracle::LineKind::column: return "a column";
    case oracle::LineKind::pillar: return "a pillar";
    case oracle::LineKind::planeDiagonal: return "a diagonal of a plane";
    case oracle::LineKind::cubeDiagonal: return "a diagonal through the cube";
    }
    return {};
}

// The kinds the picture's panels show, left to right, in words: what a test compares.
inline QStringList kindsSeen(const QImage& picture)
{
    QStringList kinds;
    for (const Panel& panel : panels(picture))
        kinds << nameOf(kindSeen(picture, panel));
    return kinds;
}

inline const QStringList fiveKinds = {"a row", "a column", "a pillar", "a diagonal of a plane", "a diagonal through the cube"};

} // namespace seen
