#pragma once
// The report's figures as text, and its tables, printed row by row: aligned plain text, or
// Markdown.
#include <cstddef>
#include <string>
#include <vector>

namespace tournament {

// The Wilson score interval of a rate of k in n, in percent: unlike the normal approximation it
// stays within 0 to 100 and is honest at rates near either end, where the targets are.
struct Interval {
    double low, high;
};
Interval wilson(int k, int n);

std::string format(const char* pattern, double value);
std::string percent(int k, int n);  // "12.5 %"
std::string interval(int k, int n); // "9.3–16.6"
std::string ms(double seconds);     // "1.25 ms"
std::string grouped(double value);  // "12,345"
double percentile(std::vector<double> values, double share);

struct Column {
    const char* title;
    bool left = false; // text to the left, numbers to the right
};

class Table {
public:
    Table(const char* title, std::vector<Column> columns, bool markdown);
    void add(std::vector<std::string> cells) { rows.push_back(std::move(cells)); }
    void print();

private:
    void printRow(const std::vector<std::string>& cells) const;

    const char* title;
    std::vector<Column> columns;
    bool markdown;
    std::vector<std::size_t> widths;
    std::vector<std::vector<std::string>> rows;
};

} // namespace tournament
