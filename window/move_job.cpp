/*
 * Carries a move request and its answer as text. write and read mirror each other: the word
 * "move", then each number behind a single space, so a field added to one must be added to the
 * other at the same place. work reads such a line, asks the engine and answers with a cell or a
 * reason, and cellOf takes the cell back out.
 */
#include "window/move_job.h"
#include "board/geometry.h"

#include <charconv>
#include <string_view>

namespace move_job {

namespace {

constexpr std::string_view jobWord = "move", cellWord = "cell ", noneWord = "none: ";

// The next number of a line of numbers split by single spaces, if it is one.
template <class Number> bool take(std::string_view& text, Number& number)
{
    // Each number brings its own leading space: " 2 0" gives 2 and leaves " 0". Two spaces fail,
    // since from_chars skips no whitespace.
    if (text.empty() || text.front() != ' ')
        return false;
    text.remove_prefix(1);
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), number);
    // A number too large for its type is refused here as well.
    if (error != std::errc() || end == text.data())
        return false;
    text.remove_prefix(static_cast<std::size_t>(end - text.data()));
    return true;
}

} // namespace

// Equal jobs must give equal text: Opponent::done compares the two to tell whether a result still
// fits the game.
std::string write(const Job& job)
{
    std::string text(jobWord);
    const auto add = [&text](auto number) { text += ' ' + std::to_string(number); };
    add(job.position.players);
    add(job.position.turn);
    for (const std::uint64_t cells : job.position.cells)
        add(cells);
    add(job.effort.playouts);
    add(job.effort.moves);
    add(job.effort.noise);
    add(job.effort.exactFree);
    add(job.effort.overlook);
    add(job.seed);
    return text;
}

std::optional<Job> read(const std::string& text)
{
    std::string_view rest = text;
    if (!rest.starts_with(jobWord))
        return std::nullopt;
    rest.remove_prefix(jobWord.size());
    Job job;
    bool whole = take(rest, job.position.players) && take(rest, job.position.turn);
    for (std::uint64_t& cells : job.position.cells)
        whole = whole && take(rest, cells);
    whole = whole && take(rest, job.effort.playouts) && take(rest, job.effort.moves) && take(rest, job.effort.noise) &&
            take(rest, job.effort.exactFree) && take(rest, job.effort.overlook) && take(rest, job.seed);
    // Text left over is refused like a missing number, so a longer line is not taken for a job.
    if (!whole || !rest.empty())
        return std::nullopt;
    return job;
}

std::string work(const std::string& text)
{
    const std::optional<Job> job = read(text);
    if (!job)
        return std::string(noneWord) + "not a job";
    const computer::Choice choice = computer::chooseMove(job->position, job->effort, job->seed);
    if (!choice)
        return std::string(noneWord) + computer::refusalText(choice.refusal);
    return std::string(cellWord) + std::to_string(choice.cell);
}

std::optional<int> cellOf(const std::string& result)
{
    std::string_view rest = result;
    if (!rest.starts_with(cellWord))
        return std::nullopt;
    rest.remove_prefix(cellWord.size());
    int cell = -1;
    const auto [end, error] = std::from_chars(rest.data(), rest.data() + rest.size(), cell);
    // "cell 12x" fails because parsing stops before the end, "cell -1" because of the range.
    if (error != std::errc() || end != rest.data() + rest.size() || cell < 0 || cell >= board::cells)
        return std::nullopt;
    return cell;
}

} // namespace move_job
