#include "rules/scoring.h"
#include "rules/lines.h"
#include "board/geometry.h"

namespace rules {

std::array<int, lineCount> lineOwners(const Balls& Ball)
{
    // Each ball is read once per count: whether it is claimed, and only then its colour; a line's
    // owner is looked up only once its four colours are found the same.
    std::array<bool, board::cells> claimed;
    std::array<tk::Color, board::cells> color{};
    for (int cell = 0; cell < board::cells; ++cell) {
        const tk::Shape& ball = Ball(cell);
        claimed[cell] = ball.Visible();
        if (claimed[cell])
            color[cell] = ball.BackColor();
    }
    std::array<int, lineCount> owners;
    for (int line = 0; line < lineCount; ++line) {
        const auto& [p1, p2, p3, p4] = lines[line];
        const bool whole = claimed[p1] && claimed[p2] && claimed[p3] && claimed[p4] && color[p1] == color[p2] &&
                           color[p2] == color[p3] && color[p3] == color[p4];
        owners[line] = whole ? slotOfColor(color[p1]).value_or(-1) : -1;
    }
    return owners;
}

namespace {
// The lines through each cell, by their places in `lines`: seven through each corner and each of
// the eight middle cells, four through every other cell.
struct LinesThrough {
    std::array<int, 7> line{};
    int count = 0;
};
constexpr std::array<LinesThrough, board::cells> makeLinesThrough()
{
    std::array<LinesThrough, board::cells> through{};
    for (int line = 0; line < lineCount; ++line)
        for (int cell : lines[line])
            through[cell].line[through[cell].count++] = line;
    return through;
}
constexpr std::array<LinesThrough, board::cells> linesThrough = makeLinesThrough();
} // namespace

int linesCompletedAt(const Balls& Ball, int cell)
{
    if (!Ball(cell).Visible())
        return 0;
    const tk::Color owner = Ball(cell).BackColor();
    if (!slotOfColor(owner))
        return 0; // a ball of no player's colour completes no player's line
    int completed = 0;
    for (int at = 0; at < linesThrough[cell].count; ++at) {
        bool whole = true;
        for (int other : lines[linesThrough[cell].line[at]])
            whole = whole && Ball(other).Visible() && Ball(other).BackColor() == owner;
        completed += whole;
    }
    return completed;
}

std::array<int, slotCount> countLines(const Balls& Ball)
{
    std::array<int, slotCount> score{};
    for (const int who : lineOwners(Ball))
        if (who >= 0)
            score[who] += 1;
    return score;
}

std::string scoreCaption(int slot, int count)
{
    return tk::format(tk::tr(players[slot].score), {std::to_string(count)});
}

int claimedCells(const Balls& Ball)
{
    int count = 0;
    for (int cell = 0; cell < board::cells; ++cell)
        count += Ball(cell).Visible();
    return count;
}

std::string resultText(const std::array<int, slotCount>& score)
{
    for (int slot = 0; slot < slotCount; ++slot) {
        // A slot must beat each other one, so at most one passes: with 3, 3, 1, 0 the first two
        // fail on each other and the result is a tie.
        bool best = true;
        for (int other = 0; other < slotCount; ++other)
            best = best && (other == slot || score[slot] > score[other]);
        if (best)
            return tk::tr(players[slot].wonText);
    }
    return tk::tr("It was a tie.");
}

std::string endPrompt(const std::array<int, slotCount>& score) { return resultText(score) + "\r" + tk::tr("Play again?"); }

} // namespace rules
