#include "window/opponent.h"
#include "board/geometry.h"
#include "rules/scoring.h"
#include "rules/spoken.h"
#include "window/form1.h"
#include "window/position.h"

#include <random>
#include <utility>

namespace {

constexpr std::uint64_t hintSeed = 0; // fixed: a position's hint is the same every time

// A game's seed: the run's and the game's number stirred together (splitmix64's finish), so
// that neighbouring games' seeds share nothing.
std::uint64_t stirred(std::uint64_t seed, std::uint64_t game)
{
    std::uint64_t z = seed + game * 0x9e3779b97f4a7c15u;
    z = (z ^ (z >> 30)) * 0xbf58476d1ce4e5b9u;
    z = (z ^ (z >> 27)) * 0x94d049bb133111ebu;
    return z ^ (z >> 31);
}

// A run's seed from the system's random source, opened once: opening it costs more than the draw.
std::uint64_t freshSeed()
{
    static std::random_device source;
    return (std::uint64_t(source()) << 32) | source();
}

} // namespace

Opponent::Opponent(Form1& form) : seed(freshSeed()), form_(form) {}

void Opponent::load()
{
    out_.reset();
    hintWanted_ = false;
    form_.Pace().OnTimer([this] { paceTimer(); });
    form_.Thinker().OnDone([this](const std::string& result) { done(result); });
}

void Opponent::newGame()
{
    gameSeed_ = stirred(seed, ++games_);
    followTurn();
}

bool Opponent::seated(int slot) const { return form_.record_.computer[slot]; }

rules::Strength Opponent::strength() const { return form_.record_.strength; }

void Opponent::choose(rules::Strength strength) { form_.record_.strength = strength; }

bool Opponent::toMove() const
{
    const rules::Record& record = form_.record_;
    return form_.boardReady() && record.computer[record.turn()] && record.played < board::cells;
}

void Opponent::followTurn()
{
    hintWanted_ = false;
    form_.Pace().Enabled(false); // a move that falls due counts its pause from now
    form_.Pace().Enabled(toMove());
}

void Opponent::seat(int slot, bool computer)
{
    if (seated(slot) == computer)
        return;
    form_.record_.computer[slot] = computer;
    if (form_.boardReady() && slot == form_.record_.turn())
        followTurn();
}

void Opponent::hint()
{
    if (!fits(Purpose::hint))
        return;
    if (out_)
        hintWanted_ = true; // asked once the worker is free
    else
        ask(Purpose::hint);
}

void Opponent::paceTimer()
{
    form_.Pace().Enabled(false);
    if (toMove() && !out_) // with a job out, its result, outdated, has the move asked for
        ask(Purpose::move);
}

void Opponent::ask(Purpose purpose)
{
    out_ = Out{purpose, move_job::write(jobFor(purpose))};
    form_.Thinker().Run(out_->job);
}

bool Opponent::fits(Purpose purpose) const
{
    if (purpose == Purpose::move)
        return toMove();
    return form_.boardReady() && !toMove() && form_.record_.played < board::cells;
}

move_job::Job Opponent::jobFor(Purpose purpose) const
{
    if (purpose == Purpose::move)
        return {positionOf(form_.record_), effortOf(strength()), gameSeed_};
    return {positionOf(form_.record_), effortOf(rules::strongest), hintSeed};
}

void Opponent::done(const std::string& result)
{
    if (!out_)
        return;
    const Out job = *std::exchange(out_, std::nullopt);
    if (fits(job.purpose) && job.job == move_job::write(jobFor(job.purpose))) {
        hintWanted_ = false;
        const std::optional<int> cell = move_job::cellOf(result);
        if (!cell)
            return; // no move: as when the engine refuses a position, nothing is claimed or shown
        if (job.purpose == Purpose::move)
            form_.claim(*cell); // nothing after it: a finished game may have reloaded the window
        else
            form_.showHint(*cell);
        return;
    }
    // Outdated: the game has changed since it was asked for. What matters now is asked afresh.
    if (toMove() && !form_.Pace().Enabled())
        ask(Purpose::move); // its pause has passed while the job was out
    else if (std::exchange(hintWanted_, false) && fits(Purpose::hint))
        ask(Purpose::hint);
}
