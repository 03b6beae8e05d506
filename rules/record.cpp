/*
 * Keeps a game as one list of moves, with played marking where the moves on the board end and
 * those taken back begin, and turns it into text and back. A move's player is never stored but
 * follows from its place in the list, so moves may only be added or cut at the end. undoneTo and
 * redoneTo work out a new mark and change nothing. Both public readers share one parser, which
 * stops at the first fault with its reason.
 */
#include "rules/record.h"
#include "board/geometry.h"
#include "rules/strengths.h"

#include <algorithm>
#include <span>

namespace rules {

namespace {

// The notation's own letters and words, fixed whatever language the game speaks.
constexpr std::string_view slotLetters = "BRGY";

struct StrengthWord {
    std::string_view word;
    Strength strength;
};
constexpr std::array<StrengthWord, strengthCount> strengthWords = [] {
    std::array<StrengthWord, strengthCount> words{};
    for (int i = 0; i < strengthCount; ++i)
        words[i] = {strengths[i].word, strengths[i].strength};
    return words;
}();
// The words of the notation while the computer had three strengths.
constexpr StrengthWord threeStrengthWords[] = {{"easy", Strength::easy}, {"medium", Strength::medium}, {"hard", Strength::expert}};
// redoMark carries its own leading blank, so the blank before the next move is still there to be
// read.
constexpr std::string_view noSeat = "-", redoMark = " |", byComputerMark = "*";

// The next word of the text, up to a blank or its end.
std::string_view word(std::string_view& rest)
{
    // Without a blank, find gives npos and min turns it into the full length. The blank itself
    // stays in rest, so the caller can insist on it.
    const std::size_t end = std::min(rest.find(' '), rest.size());
    const std::string_view taken = rest.substr(0, end);
    rest.remove_prefix(end);
    return taken;
}

// Needs at least three characters, which read ensures by checking the move's length first; -1 for
// a digit outside 1 to 4.
int cellOf(std::string_view digits)
{
    for (char digit : digits)
        if (digit < '1' || digit > '4')
            return -1;
    return board::cellIndex(digits[0] - '1', digits[1] - '1', digits[2] - '1');
}

} // namespace

bool Record::everySeatComputer() const
{
    // Seats beyond the number of players may still be set from an earlier game and don't count.
    return std::all_of(computer.begin(), computer.begin() + players, [](bool seat) { return seat; });
}

std::array<int, 64> Record::owners() const
{
    std::array<int, 64> owner;
    owner.fill(-1);
    for (int move = 0; move < played; ++move)
        owner[moves[move].cell] = slotOf(move);
    return owner;
}

void Record::play(int cell, bool byComputer)
{
    // Cutting at played first puts the new move at that index and so gives it the right player.
    moves.resize(played);
    moves.push_back({cell, byComputer});
    ++played;
}

int Record::undoneTo() const
{
    if (played == 0 || everySeatComputer())
        return std::max(played - 1, 0);
    // The index of the last person's move is also the count of moves before it: with a person's
    // move 0 and the computer's move 1, the result is 0.
    for (int move = played; move-- > 0;)
        if (!moves[move].byComputer)
            return move;
    return played;
}

int Record::redoneTo() const
{
    const int end = static_cast<int>(moves.size());
    if (played == end)
        return played;
    // The first move taken back returns whoever made it; the loop then adds the computer's replies
    // up to the next person's move.
    int to = played + 1;
    while (to < end && moves[to].byComputer && !everySeatComputer())
        ++to;
    return to;
}

std::string write(const Record& record)
{
    // Leaving here also keeps slotOf from dividing by zero.
    if (record.players == 0)
        return {};
    std::string text = std::to_string(record.players) + ' ';
    const std::size_t seats = text.size();
    for (int slot = 0; slot < slotCount; ++slot)
        if (record.computer[slot])
            text += slotLetters[slot];
    if (text.size() == seats)
        text += noSeat;
    text += ' ';
    text += rowOf(record.strength).word;
    text += ':';
    for (int move = 0; move < static_cast<int>(record.moves.size()); ++move) {
        // With nothing taken back, move never reaches played and no bar is written.
        if (move == record.played)
            text += redoMark;
        const int cell = record.moves[move].cell;
        text += ' ';
        text += slotLetters[record.slotOf(move)];
        for (int place : {board::levelOf(cell), board::rowOf(cell), board::colOf(cell)})
            text += static_cast<char>('1' + place);
        if (record.moves[move].byComputer)
            text += byComputerMark;
    }
    return text;
}

namespace {

std::optional<Record> read(std::string_view text, std::string* why, std::span<const StrengthWord> words)
{
    const auto refused = [why](const char* reason) -> std::optional<Record> {
        if (why)
            *why = reason;
        return std::nullopt;
    };
    Record record;
    const std::string_view players = word(text);
    if (players.size() != 1 || players[0] < '2' || players[0] > '4')
        return refused("the number of players is not 2, 3 or 4");
    record.players = players[0] - '0';
    if (!text.starts_with(' '))
        return refused("no computer's seats");
    text.remove_prefix(1);
    const std::string_view seats = word(text);
    if (seats != noSeat) {
        std::size_t from = 0;
        for (char letter : seats) {
            // Searching on from the last letter found refuses both "RB" and "BB".
            const std::size_t slot = slotLetters.find(letter, from);
            if (slot == std::string_view::npos)
                return refused("the computer's seats are not a player's letters, in order, each once");
            record.computer[slot] = true;
            from = slot + 1;
        }
        if (seats.empty())
            return refused("no computer's seats");
    }
    if (!text.starts_with(' '))
        return refused("no strength");
    text.remove_prefix(1);
    const std::size_t colon = text.find(':');
    const std::string_view strength = text.substr(0, colon);
    const auto named = std::find_if(words.begin(), words.end(), [&](const StrengthWord& each) { return each.word == strength; });
    // The missing colon must be caught before the prefix is removed, since npos + 1 is 0.
    if (colon == std::string_view::npos || named == words.end())
        return refused("the strength is not one of the notation's words, followed by a colon");
    record.strength = named->strength;
    text.remove_prefix(colon + 1);

    std::array<bool, 64> taken{};
    bool redoing = false;
    while (!text.empty()) {
        // Only the first bar is taken here; a second falls through and is refused as a malformed
        // move.
        if (!redoing && text.starts_with(redoMark)) {
            text.remove_prefix(redoMark.size());
            redoing = true;
            if (text.empty())
                return refused("nothing to redo after the bar");
            continue;
        }
        if (!text.starts_with(' '))
            return refused("the moves are not split by single blanks");
        text.remove_prefix(1);
        std::string_view move = word(text);
        const bool byComputer = move.ends_with(byComputerMark);
        if (byComputer)
            move.remove_suffix(byComputerMark.size());
        if (move.size() != 4)
            return refused("a move is not a letter and three digits");
        // Moves after the bar count too, so turns and claimed cells run on across it.
        const int order = static_cast<int>(record.moves.size());
        if (order == 64)
            return refused("more moves than cells");
        if (move[0] != slotLetters[record.slotOf(order)])
            return refused("a move is not made by the player whose turn it is");
        const int cell = cellOf(move.substr(1));
        if (cell < 0)
            return refused("a cell is not a level, a row and a column from 1 to 4");
        if (taken[cell])
            return refused("a cell is claimed twice");
        taken[cell] = true;
        record.moves.push_back({cell, byComputer});
        if (!redoing)
            ++record.played;
    }
    return record;
}

} // namespace

std::optional<Record> readRecord(std::string_view text, std::string* why) { return read(text, why, strengthWords); }

std::optional<Record> readThreeStrengthRecord(std::string_view text, std::string* why)
{
    return read(text, why, threeStrengthWords);
}

} // namespace rules
