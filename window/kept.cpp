// The game kept for the page's session, so that a tab the browser reloads (phones unload pages
// in the background) shows the same game, with the aids a player set. The desktop keeps nothing.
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

// After the record, once a player has set an aid, a line of them: "view last-move=shown
// lines=game", each shown, hidden, or following the game.
constexpr std::string_view viewLine = "\nview last-move=", linesWord = " lines=";
constexpr std::string_view choiceWords[] = {"game", "shown", "hidden"};

std::string_view wordOf(const std::optional<bool>& chosen) { return choiceWords[chosen ? (*chosen ? 1 : 2) : 0]; }

// A choice by its word, or none: the word is no choice.
std::optional<std::optional<bool>> choiceOf(std::string_view word)
{
    for (int i = 0; i < 3; ++i)
        if (word == choiceWords[i])
            return i == 0 ? std::optional<bool>() : std::optional<bool>(i == 1);
    return std::nullopt;
}
} // namespace

void Form1::keep()
{
    if (!record_.players || !tk::Keeping())
        return;
    std::string text = std::string(keptHeader) + rules::write(record_);
    if (lastMoveChosen_ || linesChosen_)
        text += std::string(viewLine) + std::string(wordOf(lastMoveChosen_)) + std::string(linesWord) +
                std::string(wordOf(linesChosen_));
    tk::Keep(keptName, text);
}

void Form1::forget() { tk::Keep(keptName, {}); }

std::optional<rules::Record> Form1::keptRecord()
{
    const std::string kept = tk::Kept(keptName);
    if (kept.empty())
        return std::nullopt;
    std::string_view text = kept;
    std::optional<std::optional<bool>> lastMove = std::optional<bool>(), lines = std::optional<bool>();
    if (const std::size_t view = text.find(viewLine); view != text.npos) {
        const std::string_view words = text.substr(view + viewLine.size());
        const std::size_t split = words.find(linesWord);
        lastMove = choiceOf(words.substr(0, split));
        lines = split == words.npos ? std::nullopt : choiceOf(words.substr(split + linesWord.size()));
        text = text.substr(0, view);
    }
    std::optional<rules::Record> record;
    std::string why = "it was kept by another version";
    if (!lastMove || !lines)
        why = "its aids are not a choice of each";
    else if (text.starts_with(keptHeader))
        record = rules::readRecord(text.substr(keptHeader.size()), &why);
    else if (text.starts_with(threeStrengthHeader))
        record = rules::readThreeStrengthRecord(text.substr(threeStrengthHeader.size()), &why);
    if (!record) {
        tk::Log("the game kept for this tab cannot be read (" + why + "), so a new one starts");
        forget();
        return record;
    }
    lastMoveChosen_ = *lastMove;
    linesChosen_ = *lines;
    return record;
}
