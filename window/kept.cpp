// The game kept for the page's session, so that a tab the browser reloads (phones unload pages
// in the background) shows the same game. The desktop keeps nothing.
#include "toolkit/session.h"
#include "window/form1.h"

#include <optional>
#include <string>
#include <string_view>

namespace {
constexpr const char* keptName = "game";
// The kept text's first line: a record another version kept is not read as this one's. The
// first version's notation named three strengths.
constexpr std::string_view keptHeader = "Korvelle record 2\n";
constexpr std::string_view threeStrengthHeader = "Korvelle record 1\n";
} // namespace

void Form1::keep()
{
    if (record_.players && tk::Keeping())
        tk::Keep(keptName, std::string(keptHeader) + rules::write(record_));
}

void Form1::forget() { tk::Keep(keptName, {}); }

void Form1::takeUpKept()
{
    const std::string kept = tk::Kept(keptName);
    if (kept.empty())
        return;
    std::optional<rules::Record> record;
    std::string why = "it was kept by another version";
    const std::string_view text = kept;
    if (text.starts_with(keptHeader))
        record = rules::readRecord(text.substr(keptHeader.size()), &why);
    else if (text.starts_with(threeStrengthHeader))
        record = rules::readThreeStrengthRecord(text.substr(threeStrengthHeader.size()), &why);
    if (!record) {
        tk::Log("the game kept for this tab cannot be read (" + why + "), so a new one starts");
        forget();
        return;
    }
    replay(*record);
}
