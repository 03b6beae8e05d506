#include "rules/scoring.h"
#include "rules/lines.h"

namespace rules {

std::array<int, slotcount> countlines(const Balls& Ball)
{
    std::array<int, slotcount> score{};
    for (const Line& line : lines) {
        const auto& [p1, p2, p3, p4] = line;
        if (!Ball(p1).Visible() || !Ball(p2).Visible() || !Ball(p3).Visible() || !Ball(p4).Visible())
            continue;
        const tk::Color color = Ball(p1).BackColor();
        if (color != Ball(p2).BackColor() || Ball(p2).BackColor() != Ball(p3).BackColor() ||
            Ball(p3).BackColor() != Ball(p4).BackColor())
            continue;
        for (int slot = 0; slot < slotcount; ++slot)
            if (color == playercolor(slot))
                score[slot] += 1;
    }
    return score;
}

std::string scorecaption(int slot, int count)
{
    return std::string(players[slot].name) + " " + std::to_string(count);
}

int claimedcells(const Balls& Ball)
{
    int count = 0;
    for (int cell = 0; cell <= 63; ++cell)
        count += Ball(cell).Visible();
    return count;
}

std::string resulttext(const std::array<int, slotcount>& score)
{
    for (int slot = 0; slot < slotcount; ++slot) {
        bool best = true;
        for (int other = 0; other < slotcount; ++other)
            best = best && (other == slot || score[slot] > score[other]);
        if (best)
            return std::string(players[slot].wontext);
    }
    return "It was a tie.";
}

std::string endprompt(const std::array<int, slotcount>& score) { return resulttext(score) + "\rPlay again?"; }

} // namespace rules
