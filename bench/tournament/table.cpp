/*
 * Turns figures into text and lays out rows as aligned plain text or as Markdown. A Table collects
 * finished strings; print first widens each column to its longest cell and only then sends the
 * titles and rows through printRow, which pads by those widths in plain text and ignores them in
 * Markdown.
 */
#include "bench/tournament/table.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <utility>

namespace tournament {
namespace {

constexpr double z95 = 1.959963984540054; // the normal quantile of a two-sided 95 % interval

// Characters as a terminal shows them: UTF-8 continuation bytes take no place.
std::size_t widthOf(const std::string& text)
{
    return static_cast<std::size_t>(std::count_if(text.begin(), text.end(), [](char c) { return (c & 0xc0) != 0x80; }));
}

} // namespace

Interval wilson(int k, int n)
{
    // n must be above 0. Ten wins in ten give 72.2 to 100, where the normal approximation would
    // give no width.
    const double p = static_cast<double>(k) / n, z2 = z95 * z95, size = n;
    const double scale = 1 + z2 / size;
    const double centre = (p + z2 / (2 * size)) / scale;
    const double half = z95 * std::sqrt(p * (1 - p) / size + z2 / (4 * size * size)) / scale;
    return {100 * std::max(0.0, centre - half), 100 * std::min(1.0, centre + half)};
}

std::string format(const char* pattern, double value)
{
    char text[160];
    std::snprintf(text, sizeof text, pattern, value);
    return text;
}

std::string percent(int k, int n) { return format("%.1f %%", 100.0 * k / n); }

std::string interval(int k, int n)
{
    const Interval i = wilson(k, n);
    return format("%.1f", i.low) + "–" + format("%.1f", i.high);
}

std::string ms(double seconds) { return format("%.2f ms", 1e3 * seconds); }

std::string grouped(double value)
{
    std::string digits = format("%.0f", value), text;
    for (std::size_t i = 0; i < digits.size(); ++i) {
        // A comma goes in where the digits left are a multiple of three: 12345 gets it at index 2.
        // The test for a minus keeps -123 from becoming -,123.
        if (i > 0 && digits[i - 1] != '-' && (digits.size() - i) % 3 == 0)
            text += ',';
        text += digits[i];
    }
    return text;
}

double percentile(std::vector<double> values, double share)
{
    if (values.empty())
        return 0;
    std::sort(values.begin(), values.end());
    // Rounds to the nearest rank, with share from 0 to 1: half of four values gives 1.5 + 0.5 = 2,
    // the upper middle one.
    const std::size_t index = static_cast<std::size_t>(share * static_cast<double>(values.size() - 1) + 0.5);
    return values[index];
}

Table::Table(const char* title, std::vector<Column> columns, bool markdown) : title(title), columns(std::move(columns)), markdown(markdown)
{
    // The member is read, as the parameter of the same name has been moved from.
    for (const Column& column : this->columns)
        widths.push_back(widthOf(column.title));
}

void Table::print()
{
    for (const auto& row : rows)
        for (std::size_t i = 0; i < row.size(); ++i)
            widths[i] = std::max(widths[i], widthOf(row[i]));
    std::printf("%s\n\n", title);
    std::vector<std::string> titles;
    for (const Column& column : columns)
        titles.emplace_back(column.title);
    printRow(titles);
    if (markdown) {
        std::string rule = "|";
        for (const Column& column : columns)
            rule += column.left ? "---|" : "--:|";
        std::printf("%s\n", rule.c_str());
    }
    for (const auto& row : rows)
        printRow(row);
    std::printf("\n");
}

void Table::printRow(const std::vector<std::string>& cells) const
{
    std::printf(markdown ? "|" : " ");
    for (std::size_t i = 0; i < cells.size(); ++i) {
        const bool last = i + 1 == cells.size();
        // Padding is counted in characters and printed as a separate empty string, because
        // printf's own width counts bytes and would misalign a cell with a dash. A last column set
        // to the left gets none, to avoid trailing spaces.
        const int pad = markdown || (last && columns[i].left) ? 0 : static_cast<int>(widths[i] - widthOf(cells[i]));
        const char* gap = markdown || i == 0 ? " " : "  ";
        if (columns[i].left)
            std::printf("%s%s%*s", gap, cells[i].c_str(), pad, "");
        else
            std::printf("%s%*s%s", gap, pad, "", cells[i].c_str());
        if (markdown)
            std::printf(" |");
    }
    std::printf("\n");
}

} // namespace tournament
